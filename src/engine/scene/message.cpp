/*
 * Reads event bindings from scene nodes and calls handlers by name. Reading finds a target and a
 * handler whose parameter count fits, but a binding keeps only the handler's name. Each call
 * therefore looks the name up again and checks the types of the actual arguments.
 */
#include "engine/core/strings.h"
#include "engine/scene/component.h"

namespace corallune {
namespace {

template <class Visit>
void ForEachHandler(const Tracked& receiver, Visit visit) {
    const auto* component = dynamic_cast<const Component*>(&receiver);
    // Goes from the receiver's own class up to its bases, so derived handlers are visited first.
    // Whatever isn't a component is treated as a scene object.
    for (const TypeInfo* type = component ? &component->GetType() : &TypeOf<SceneObject>(); type; type = type->base) {
        for (const HandlerInfo& handler : type->handlers) visit(handler);
    }
}

/// Binds to `handler` if it can take what the binding or the event would give it.
std::optional<Binding> TryBinding(Tracked* target, const HandlerInfo& handler, const Node* with,
                                  const Resolver& resolver, std::size_t eventArity) {
    // A fixed argument needs exactly one parameter. Without one, the handler may take fewer
    // arguments than the event gives: for an event with one, handlers with none or one fit, but
    // not with two.
    if (with ? handler.parameters.size() != 1 : handler.parameters.size() > eventArity) return {};
    if (!with) return Binding{target, handler.name};
    return Binding{target, handler.name, handler.parameters[0].read(*with, resolver)};
}

Binding ReadBinding(const Node& node, const Resolver& resolver, std::size_t eventArity) {
    if (!node.IsScalar()) node.AllowOnly({"call", "with"});
    const std::string& call = (node.IsScalar() ? node : node.At("call")).Text();
    const Node* with = node.IsScalar() ? nullptr : node.Find("with");
    // "Hall/Door.Open" gives the path "Hall/Door" and the name "Open". Plain "Open" has no dot, so
    // the path is "." and npos + 1 wraps to 0, which keeps the whole name; ".Open" gives the same
    // pair.
    const std::size_t dot = call.rfind('.');
    const std::string path = dot == std::string::npos || dot == 0 ? "." : call.substr(0, dot);
    const std::string name = call.substr(dot + 1);

    std::optional<Binding> binding;
    std::vector<std::string> known;
    std::string misfit;
    const std::vector<Tracked*> targets = resolver.Candidates(node, path);
    // The first fit wins, but the walk goes on.
    for (Tracked* target : targets) {
        ForEachHandler(*target, [&](const HandlerInfo& handler) {
            known.push_back(handler.name);
            if (binding || handler.name != name) return;
            // Stands as the error if TryBinding returns nothing; a ContentError replaces it with
            // its own text.
            misfit = fmt::format("{}: {} takes {} argument(s)", node.Where(), name, handler.parameters.size());
            try {
                binding = TryBinding(target, handler, with, resolver, eventArity);
            } catch (const ContentError& error) {
                misfit = error.what();  // Another handler of this name may yet fit.
            }
        });
    }
    if (binding) return *binding;
    if (!misfit.empty()) throw ContentError(misfit);
    node.Fail(fmt::format("\"{}\" has no handler \"{}\"{}", path, name, Choices(name, known)),
              resolver.MadeIn(*targets.front(), node));
}

}  // namespace

bool HandlerInfo::Accepts(std::span<const Argument> arguments) const {
    if (parameters.size() > arguments.size()) return false;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (!parameters[i].accepts(arguments[i])) return false;
    }
    return true;
}

bool CallByName(Tracked& receiver, std::string_view name, std::span<const Argument> arguments) {
    const HandlerInfo* best = nullptr;
    ForEachHandler(receiver, [&](const HandlerInfo& handler) {
        if (handler.name != name || !handler.Accepts(arguments)) return;
        // Only a longer parameter list replaces the best so far, so on a tie the handler of the
        // more derived class stays. With two arguments and fitting handlers that take none and
        // one, the latter is called.
        if (!best || handler.parameters.size() > best->parameters.size()) best = &handler;
    });
    if (best) Guarded(&receiver, [&] { best->call(receiver, arguments); });
    return best != nullptr;
}

void Binding::Call(std::span<const Argument> eventArguments) const {
    // With neither a value nor a target, the thing the argument referred to is gone, and the call
    // is dropped without an error.
    const bool argumentGone = argument && !argument->value && !argument->target;
    if (!target || argumentGone) return;
    const bool called = argument ? CallByName(*target, handler, std::array{argument->View()})
                                 : CallByName(*target, handler, eventArguments);
    if (!called) Log::Error("{}: {} does not take what its event gives", target->Path(), handler);
}

std::vector<Binding> ReadBindings(const Node& node, const Resolver& resolver, std::size_t eventArity) {
    if (node.IsScalar() || node.IsMap()) return {ReadBinding(node, resolver, eventArity)};
    std::vector<Binding> bindings;
    for (const Node& item : node.Items()) bindings.push_back(ReadBinding(item, resolver, eventArity));
    return bindings;
}

std::vector<Binding> CopyBindings(std::vector<Binding> bindings, const Twins& twins) {
    for (Binding& binding : bindings) {
        // Target and argument are both passed through `twins`, so that a copied binding can refer
        // to the copies. An argument held in `value` needs no change.
        binding.target = twins.Of(binding.target);
        if (binding.argument) binding.argument->target = twins.Of(binding.argument->target);
    }
    return bindings;
}

}  // namespace corallune
