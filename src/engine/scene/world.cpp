/*
 * Runs the life of the one world: the constructor sets up the systems, `Frame` drives them and the
 * destructor takes them apart. Systems find each other through `Get`, which goes by `s_current`,
 * so that pointer is set before the first system is made and cleared after the last is gone.
 * Systems are destroyed from the back of `m_systems`, in reverse order of making.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/world_static.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/hook_lists.h"
#include "engine/storage/files.h"
#include "engine/time/frame_time.h"
#include "engine/time/scheduler.h"

namespace corallune {

World::World(const Clock& clock, WorldOptions options) : m_clock(clock), m_options(std::move(options)) {
    if (s_current) throw std::logic_error("there is a world already");
    s_current = this;
    if (m_options.contentFolder.empty()) m_options.contentFolder = Files::InstalledContentFolder();
    WorldStatics::ResetAll();
    // Made first, so that they outlast every other system.
    Get<FrameTime>();
    Get<Scheduler>();
    Get<HookLists>();
    Get<Hierarchy>();
}

World::~World() {
    DestroyObjects();
    WorldStatics::ResetAll();
    Resources::ReleaseUnused();
    while (!m_systems.empty()) DestroyLastSystem();
    s_current = nullptr;
}

void World::DestroyObjects() {
    Hierarchy& hierarchy = Get<Hierarchy>();
    // Destroying objects can run code that makes new ones, so this repeats until no root is left.
    do {
        hierarchy.DestroyScene();
        hierarchy.Destroy(hierarchy.Roots());
        hierarchy.FreeDestroyed();
    } while (!hierarchy.Roots().empty());
}

void World::DestroyLastSystem() {
    // Off the list before it is deleted, so that a system made meanwhile through `Get` lands at
    // the back and goes in the next round.
    Tracked* system = m_systems.back().release();
    m_systems.pop_back();
    // Its slot is cleared last, since what it holds may look it up while being destroyed.
    const auto slot = std::find(m_slots.begin(), m_slots.end(), system) - m_slots.begin();
    delete system;
    m_slots[slot] = nullptr;
}

std::uint64_t World::HierarchyVersion() {
    return Get<Hierarchy>().version;
}

int World::ObjectCount() {
    return Get<Hierarchy>().objectCount;
}

void World::Adopt(std::size_t slot, std::unique_ptr<Tracked> system) {
    // Slot numbers outlive a world, so they may come in any order: slot 5 in an empty list makes
    // six entries, five of them null.
    if (slot >= m_slots.size()) m_slots.resize(slot + 1);
    m_slots[slot] = system.get();
    m_systems.push_back(std::move(system));
}

void World::Frame() {
    HookLists& hooks = Get<HookLists>();
    Scheduler& scheduler = Get<Scheduler>();
    Hierarchy& hierarchy = Get<Hierarchy>();

    Get<FrameTime>().BeginFrame();
    m_mainQueue.Drain();
    During(Phase::FrameStart)();
    hooks.RunStarts();
    RunPhysicsSteps();
    During(Phase::Input)();
    During(Phase::PointerEvents)();
    hooks.RunUpdates();
    scheduler.RunTimed();
    During(Phase::Tweens)();
    During(Phase::Animation)();
    hooks.RunLateUpdates();
    hierarchy.RunDeferredDestruction();
    During(Phase::Layout)();
    During(Phase::Draw)();
    scheduler.RunWaitingFor(RunningRoutine::Wait::EndOfFrame);
    // Again, for what layout, drawing and the end-of-frame routines have put off since the first
    // pass.
    hierarchy.RunDeferredDestruction();
    hierarchy.FreeDestroyed();
}

void World::RunPhysicsSteps() {
    // A frame may take no step or several; starts run within each, ahead of the next step's hooks.
    while (Get<FrameTime>().TakePhysicsStep()) {
        Get<HookLists>().RunPhysicsUpdates();
        During(Phase::PhysicsStep)();
        Get<HookLists>().RunStarts();
        Get<Scheduler>().RunWaitingFor(RunningRoutine::Wait::PhysicsStep);
    }
}

}  // namespace corallune
