#pragma once

#include <algorithm>

#include "engine/core/event.h"
#include "engine/scene/message.h"

namespace corallune {

/// A handler that a scene has tied to an event.
struct Binding {
    Ref<Tracked> target;
    std::string handler;
    std::optional<FixedArgument> argument;

    void Call(std::span<const Argument> eventArguments) const;
};

/// `eventArity` is the number of arguments that the event itself can give.
std::vector<Binding> ReadBindings(const Node& node, const Resolver& resolver, std::size_t eventArity);
std::vector<Binding> CopyBindings(std::vector<Binding> bindings, const Twins& twins);

/// An event that can be declared as a field. Raising it calls the scene's bindings and then the code's listeners;
/// `Clear` and `Remove` concern only the listeners, and a copy of the object gets only the bindings.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
    void operator()(Args... args) const {
        const std::array<Argument, sizeof...(Args)> arguments{Argument(args)...};
        for (const Binding& binding : bindings) binding.Call(arguments);
        Event<Args...>::operator()(args...);
    }

    /// Whether one of the scene's bindings calls the handler of this name.
    bool Calls(std::string_view handler) const {
        return std::any_of(bindings.begin(), bindings.end(),
                           [&](const Binding& binding) { return binding.handler == handler; });
    }

    std::vector<Binding> bindings;
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static void Read(SceneEvent<Args...>& event, const Node& node, const Resolver& resolver) {
        event.bindings = ReadBindings(node, resolver, sizeof...(Args));
    }
    static void Copy(SceneEvent<Args...>& to, const SceneEvent<Args...>& from, const Twins& twins) {
        to.bindings = CopyBindings(from.bindings, twins);
    }
};

}  // namespace corallune
