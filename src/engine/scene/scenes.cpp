/*
 * Replaces the present scene with another, at once or over several frames. Either way an Arrival
 * parses the file on a worker, builds the objects outside the world, and then swaps them in. Load
 * waits for the parse and runs the steps in one call; LoadOverFrames queues the Arrival, which
 * moves on by at most one step at a frame's start. The present scene is destroyed only in SwapIn,
 * so a refusal before that leaves it whole.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/core/workers.h"
#include "engine/input/application.h"
#include "engine/scene/builder.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/project.h"
#include "engine/scene/world.h"

namespace corallune::Scenes {
namespace {

struct Stage : Tracked {
    std::string activeName;
    Event<const std::string&> loaded;
};

/// One scene on its way in: parsed by a worker, then built outside the world, then swapped in.
class Arrival : public Tracked {
public:
    explicit Arrival(std::string_view name) : m_name(name) {
        const ResourceEntry* entry = Resources::Find(ASSET_KIND, name);
        if (!entry) {
            // The problem is only noted here; Build turns it into a refusal, just as it does a
            // parsing failure.
            const std::string& damage = Resources::IndexDamage();
            m_parsed->problem = damage.empty() ? "it is unknown" + Choices(name, Resources::Keys(ASSET_KIND))
                                               : "it is unknown, since index.tsv can't be read: " + damage;
            return;
        }
        m_name = entry->key;
        // The job holds its own copy of the entry and a share of `parsed`, so it doesn't depend on
        // the Arrival's lifetime.
        m_parsing = Workers::Submit([parsed = m_parsed, entry = *entry] {
            try {
                parsed->root = ParseEntry(entry);
            } catch (const std::exception& error) {
                parsed->problem = error.what();
            }
        });
    }

    /// Does what can be done without waiting, and tells whether that was the end.
    bool Advance() {
        // A failed Build counts as the end, which takes a refused scene off the queue. A
        // successful one returns false, and the swap waits for a later call that finds the workers
        // idle.
        if (!m_built) return m_parsing.IsDone() && !Build();
        if (!Workers::AreIdle()) return false;
        SwapIn();
        return true;
    }

    bool Build() {
        m_parsing.Wait();
        try {
            if (!m_parsed->problem.empty()) throw ContentError(m_parsed->problem);
            m_builder.BuildScene(m_parsed->root, m_name);
            m_built = true;
        } catch (const ContentError& error) {
            // Past parsing, a fault names its file: the scene's or a template's that it places. What the scene's own
            // reading reported came first, and stands.
            const bool read = m_parsed->problem.empty();
            const std::string named = read ? error.File() : std::string();
            Application::Current().RefusePage(
                {named.empty() ? Resources::FileOf(ASSET_KIND, m_name) : named, read ? error.HeldBy() : std::string()},
                fmt::format("The scene \"{}\" is refused: {}", m_name, error.FirstLine()));
        }
        return m_built;
    }

    // The name changes before the new objects enter, so code that runs as they enter already reads
    // the new one from ActiveName.
    void SwapIn() {
        World::Get<Hierarchy>().DestroyScene();
        World::Get<Stage>().activeName = m_name;
        m_builder.Enter(nullptr);
        Loaded()(m_name);
    }

private:
    struct Parsed {
        Node root;
        std::string problem;
    };

    std::string m_name;
    std::shared_ptr<Parsed> m_parsed = std::make_shared<Parsed>();
    Job m_parsing;
    Builder m_builder;
    bool m_built = false;
};

struct Arrivals : Tracked {
    Arrivals() { World::During(Phase::FrameStart).Add(this, &Arrivals::Advance); }

    ~Arrivals() override {
        queue.clear();
        World::Get<Hierarchy>().FreeDestroyed();
    }

    void Advance() {
        // Only the front advances, so queued scenes come in one after another in the order asked
        // for.
        if (!queue.empty() && queue.front()->Advance()) queue.pop_front();
    }

    std::deque<std::unique_ptr<Arrival>> queue;
};

}  // namespace

// Doesn't wait for idle workers and leaves the queue alone: a scene still queued will replace this
// one when its turn comes.
bool Load(std::string_view name) {
    Arrival arrival(name);
    if (!arrival.Build()) return false;
    arrival.SwapIn();
    return true;
}

SceneLoad LoadOverFrames(std::string_view name) {
    Arrival& arrival = *World::Get<Arrivals>().queue.emplace_back(std::make_unique<Arrival>(name));
    return SceneLoad(arrival);
}

const std::string& ActiveName() {
    return World::Get<Stage>().activeName;
}

int ActiveBuildIndex() {
    const std::vector<std::string>& order = Project::Current().scenes;
    const auto found = std::find(order.begin(), order.end(), ActiveName());
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

Event<const std::string&>& Loaded() {
    return World::Get<Stage>().loaded;
}

}  // namespace corallune::Scenes
