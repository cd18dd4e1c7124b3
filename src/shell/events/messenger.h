#pragma once

#include <stdexcept>

#include "engine/scene/component.h"
#include "shell/events/event_names.h"
#include "shell/events/listener_table.h"

namespace corallune {

/// The event bus. Components listen while they are enabled; every scene change empties it.
///
///     Messenger::AddListener(EVENT_SHOW_TAP, this, &Hints::ShowTap);
///     Messenger::DispatchEvent(EVENT_SHOW_TAP, position);
class Messenger {
public:
    /// A method was added or removed under a name whose methods take other arguments.
    struct ListenerException : std::runtime_error {
        using runtime_error::runtime_error;
    };
    /// A dispatch's arguments are not exactly those that the name's methods take.
    struct BroadcastException : std::runtime_error {
        using runtime_error::runtime_error;
    };

    template <class Receiver, class Method>
    static void AddListener(std::string_view eventType, Receiver* receiver, Method method) {
        Table().Add(eventType, receiver, method);
    }

    template <class Receiver, class Method>
    static void RemoveListener(std::string_view eventType, Receiver* receiver, Method method) {
        Table().Remove(eventType, receiver, method);
    }

    template <class... Args>
    static void DispatchEvent(std::string_view eventType, const Args&... args) {
        Table().Dispatch(eventType, args...);
    }

    /// Drops every name that is not permanent.
    static void Cleanup();
    static void MarkAsPermanent(std::string eventType);
    static bool HasEventListener(std::string_view eventType) { return Table().Has(eventType); }
    static int ListenerCount() { return Table().ListenerCount(); }
    static void PrintEventTable();

private:
    static ListenerTable& Table();
};

/// Outlives every scene, and empties the bus when the game ends.
class MessengerHelper : public Component {
protected:
    void Wake() override { Object().KeepAcrossScenes(); }
    void OnDisable() override { Messenger::Cleanup(); }
};

/// A bus of one component's own, with the same rules and plain exceptions.
class MessengerBehaviour : public Component {
public:
    MessengerBehaviour();

    template <class Receiver, class Method>
    void AddListener(std::string_view eventType, Receiver* receiver, Method method) {
        m_table.Add(eventType, receiver, method);
    }

    template <class Receiver, class Method>
    void RemoveListener(std::string_view eventType, Receiver* receiver, Method method) {
        m_table.Remove(eventType, receiver, method);
    }

    template <class... Args>
    void DispatchEvent(std::string_view eventType, const Args&... args) {
        m_table.Dispatch(eventType, args...);
    }

    void RemoveAllListeners() { m_table.Clear(); }

protected:
    void OnDestroy() override { RemoveAllListeners(); }

private:
    ListenerTable m_table;
};

}  // namespace corallune
