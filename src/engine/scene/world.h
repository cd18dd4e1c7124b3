#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/time/clock.h"

namespace corallune {

/// The moments of a frame at which systems work, in their order. The world's own work lies between them.
enum class Phase {
    /// After the main-thread queue and before the pending start hooks.
    FrameStart,
    /// In each physics step, after the step hooks and before the routines that wait for a step.
    PhysicsStep,
    Input,
    /// After this come the per-frame hooks, then timed routines and delayed calls.
    PointerEvents,
    Tweens,
    /// After this come the late hooks, then deferred destruction.
    Animation,
    Layout,
    /// After this come the routines that wait for the frame's end.
    Draw,
    Count
};

struct WorldOptions {
    std::string dataFolder;
    /// Empty for the content installed beside the program.
    std::string contentFolder;
    std::uint64_t seed = 1;
    /// On a virtual clock, a frame waits for the background work that it asks about. Off, it goes on as in real play.
    bool repeatable = true;
};

/// Everything that one run of the game holds. There is one at a time.
class World : public Tracked {
public:
    World(const Clock& clock, WorldOptions options);
    ~World() override;

    static World& Current() { return *s_current; }
    static bool Exists() { return s_current != nullptr; }

    /// The current world's one `System`, made on first use and destroyed after every scene object, later-made ones
    /// first. A system derives from `Tracked`, and its constructor subscribes to phases:
    /// `World::During(Phase::Tweens).Add(this, &Tweens::Advance)`.
    template <class System>
    static System& Get() {
        static const std::size_t SLOT = s_slotCount++;
        World& world = Current();
        if (SLOT >= world.m_slots.size() || !world.m_slots[SLOT]) world.Adopt(SLOT, std::make_unique<System>());
        return static_cast<System&>(*world.m_slots[SLOT]);
    }

    static Event<>& During(Phase phase) { return Current().m_phases[static_cast<int>(phase)]; }
    static const MainThreadQueue& MainQueue() { return Current().m_mainQueue; }
    static const WorldOptions& Options() { return Current().m_options; }
    static const Clock& GetClock() { return Current().m_clock; }
    /// Changes whenever an object or component comes, goes, is switched on or off, or moves in the hierarchy.
    static std::uint64_t HierarchyVersion();
    static int ObjectCount();

    /// Runs one frame, counting the time that the clock has moved since the last.
    void Frame();

private:
    void Adopt(std::size_t slot, std::unique_ptr<Tracked> system);
    void RunPhysicsSteps();
    void DestroyObjects();
    void DestroyLastSystem();

    static inline World* s_current = nullptr;
    static inline std::size_t s_slotCount = 0;

    const Clock& m_clock;
    WorldOptions m_options;
    MainThreadQueue m_mainQueue;
    std::array<Event<>, static_cast<int>(Phase::Count)> m_phases;
    std::vector<Tracked*> m_slots;
    std::vector<std::unique_ptr<Tracked>> m_systems;
};

}  // namespace corallune
