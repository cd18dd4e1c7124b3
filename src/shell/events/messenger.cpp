/*
 * Holds the bus that a world shares: a listener table, the names that a cleanup spares, and a
 * helper object. Calls that need the table reach it through `Table()`, whose first use also
 * creates the helper, so that disabling the helper empties the bus.
 */
#include "shell/events/messenger.h"

#include <optional>

#include "engine/core/world_static.h"

namespace corallune {
namespace {

void RefuseOnBus(ListenerTable::Misuse misuse, const std::string& message) {
    if (misuse == ListenerTable::Misuse::Broadcast) throw Messenger::BroadcastException(message);
    throw Messenger::ListenerException(message);
}

struct Bus {
    ListenerTable eventTable{RefuseOnBus};
    std::vector<std::string> permanentMessages;
    /// Made once: the bus is still used while the world ends, after its helper has gone.
    std::optional<Ref<MessengerHelper>> messengerHelper;
};

WorldStatic<Bus> bus;

}  // namespace

REGISTER_COMPONENT(MessengerHelper);
REGISTER_COMPONENT(MessengerBehaviour);

ListenerTable& Messenger::Table() {
    // Asks whether a helper was ever made, not whether it still lives, so the cleanup from the
    // helper's own `OnDisable` does not create another one.
    if (!bus->messengerHelper)
        bus->messengerHelper.emplace() = SceneObject::Create("MessengerHelper").Add<MessengerHelper>();
    return bus->eventTable;
}

void Messenger::Cleanup() {
    Table().Clear(bus->permanentMessages);
}

void Messenger::MarkAsPermanent(std::string eventType) {
    bus->permanentMessages.push_back(std::move(eventType));
}

void Messenger::PrintEventTable() {
    Log::Info("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [name, type] : Table().Describe()) Log::Info("\t\t\t{}\t\t{}", name, type);
    Log::Info("\n");
}

MessengerBehaviour::MessengerBehaviour()
    : m_table([](ListenerTable::Misuse, const std::string& message) { throw std::runtime_error(message); }) {}

}  // namespace corallune
