/*
 * Keeps a list of listeners for each event name and passes a broadcast's arguments to them as an
 * untyped pointer. That works only if the signatures agree, so Add, Remove and Call compare them
 * first, with the list's front standing for the whole. Misuse goes to m_refuse, which must not
 * return, as the code after it goes on as if the check had passed. Lookups through Find also drop
 * listeners whose receivers are gone.
 */
#include "shell/events/listener_table.h"

#include <fmt/core.h>

#include <algorithm>

namespace corallune {
namespace {

std::string ShortTypeName(std::size_t arity) {
    return arity == 0 ? "Action" : fmt::format("Action`{}", arity);
}

/// The text alone: the table's keeper chooses the exception.
std::string CreateBroadcastSignatureException(std::string_view name) {
    return fmt::format("Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.",
                       name);
}

}  // namespace

void ListenerTable::Add(std::string_view name, Listener listener) {
    // Checked before the name is created, so a refusal leaves no new entry. A listener without a
    // call leaves an empty list under a new name.
    OnListenerAdding(name, listener);
    Listeners& listed = m_listeners[std::string(name)];
    if (listener.call) listed.push_back(std::move(listener));
}

void ListenerTable::Remove(std::string_view name, const Listener& listener) {
    Listeners* listed = Find(name);
    if (!listed) return;
    OnListenerRemoving(name, *listed, listener);

    // Searches from the back, so of equal listeners the one added last goes and the earlier ones
    // stay.
    const auto latest = std::find_if(listed->rbegin(), listed->rend(), [&](const Listener& other) {
        return other.receiver == listener.receiver && listener.isMethod(other.method);
    });
    // A reverse iterator's base is one place further on: for the entry at index 1 it is 2, and
    // next brings it back to 1.
    if (latest != listed->rend()) listed->erase(std::next(latest).base());
    OnListenerRemoved(name, *listed);
}

void ListenerTable::Call(std::string_view name, const std::type_info& signature, const void* arguments) {
    OnBroadcasting(name);
    const Listeners* listed = Find(name);
    if (!listed) return;
    // A name with an empty list is refused, while an unknown name is ignored above.
    if (listed->empty() || *listed->front().signature != signature) {
        m_refuse(Misuse::Broadcast, CreateBroadcastSignatureException(name));
    }
    // Copied, as a handler may add or remove listeners and so change the list. One added meanwhile
    // waits for the next broadcast, and one whose receiver is gone by its turn is skipped.
    const Listeners snapshot = *listed;
    for (const Listener& listener : snapshot) {
        if (listener.receiver) listener.call(arguments);
    }
}

bool ListenerTable::Has(std::string_view name) {
    return Find(name) != nullptr;
}

std::vector<std::pair<std::string, std::string>> ListenerTable::Describe() const {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& [name, listed] : m_listeners) {
        lines.emplace_back(name, listed.empty() ? "" : ShortTypeName(listed.front().arity));
    }
    return lines;
}

// Does not prune as Find does, so listeners of vanished receivers can still count until their name
// is next looked up.
int ListenerTable::ListenerCount() const {
    std::size_t count = 0;
    for (const auto& [name, listed] : m_listeners) count += listed.size();
    return static_cast<int>(count);
}

void ListenerTable::Clear(const std::vector<std::string>& except) {
    std::erase_if(m_listeners, [&](const auto& entry) { return std::ranges::count(except, entry.first) == 0; });
}

ListenerTable::Listeners* ListenerTable::Find(std::string_view name) {
    const auto found = m_listeners.find(name);
    if (found == m_listeners.end()) return nullptr;
    const auto forgotten = std::erase_if(found->second, [](const Listener& listener) { return !listener.receiver; });
    // A list that was already empty is kept, so Has stays true for its name. One emptied just now
    // is erased with its name, which frees the name for another signature.
    if (forgotten == 0 || !found->second.empty()) return &found->second;
    m_listeners.erase(found);
    return nullptr;
}

void ListenerTable::OnListenerAdding(std::string_view name, const Listener& listener) {
    if (const Listeners* listed = Find(name)) CheckSignature(name, *listed, listener, true);
}

void ListenerTable::OnListenerRemoving(std::string_view name, const Listeners& listed, const Listener& listener) const {
    if (listed.empty()) {
        m_refuse(Misuse::Listener,
                 fmt::format("Attempting to remove listener with for event type \"{}\" but current listener is null.",
                             name));
    }
    CheckSignature(name, listed, listener, false);
}

void ListenerTable::OnListenerRemoved(std::string_view name, const Listeners& listed) {
    if (listed.empty()) m_listeners.erase(std::string(name));
}

void ListenerTable::CheckSignature(std::string_view name, const Listeners& listed, const Listener& other,
                                   bool adding) const {
    if (listed.empty() || *listed.front().signature == *other.signature) return;
    m_refuse(Misuse::Listener, fmt::format("Attempting to {} listener with inconsistent signature for event type {}. "
                                           "Current listeners have type {} and listener being {} has type {}",
                                           adding ? "add" : "remove", name, ShortTypeName(listed.front().arity),
                                           adding ? "added" : "removed", ShortTypeName(other.arity)));
}

}  // namespace corallune
