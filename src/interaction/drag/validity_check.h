#pragma once

#include "engine/core/event.h"

namespace corallune {

/// A question put to every handler in turn. The last answer counts; with no handler it is yes.
template <class... Args>
class ValidityCheck {
public:
    using Handler = std::function<bool(Args...)>;

    void Add(Owner owner, Handler handler) {
        m_handlers.Add(std::move(owner), [handler](bool& answer, Args... args) { answer = handler(args...); });
    }
    void Remove(const Tracked* owner) { m_handlers.Remove(owner); }

    bool operator()(Args... args) const {
        bool answer = true;
        m_handlers(answer, args...);
        return answer;
    }

private:
    Event<bool&, Args...> m_handlers;
};

}  // namespace corallune
