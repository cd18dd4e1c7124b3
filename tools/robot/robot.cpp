#include "robot.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/input/application.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "shell/pages/loading.h"
#include "shell/pages/unlock_manager.h"

namespace corallune {
namespace {

/// Seconds without a new line, step or scene after which it counts as stuck.
constexpr double PATIENCE = 180;
constexpr double LEVEL_SECONDS = 120;

std::vector<const Player*>& Players() {
    static std::vector<const Player*> players;
    return players;
}

bool GaveUp() {
    return !Application::Current().DamagedFile().empty();
}

GameOptions GameFor(const RobotOptions& robot) {
    GameOptions game{.world = {.dataFolder = robot.dataFolder, .seed = static_cast<std::uint64_t>(robot.seed)},
                     .size = robot.size,
                     .ads = robot.ads};
    game.world.repeatable = !robot.timing;
    if (robot.timing) game.window = WindowOptions{.size = robot.size, .offscreen = true};
    return game;
}

}  // namespace

std::string MakeOwnFolder(const std::string& prefix) {
    std::string folder = std::filesystem::temp_directory_path() / (prefix + "-XXXXXX");
    if (!mkdtemp(folder.data())) throw std::runtime_error(fmt::format("can't make a folder like {}", folder));
    return folder;
}

Player::Player(const char* scene, bool (*play)(Robot&)) : scene(scene), play(play) {
    Players().insert(*scene ? Players().end() : Players().begin(), this);
}

Robot::Robot(const RobotOptions& options)
    : Hand([this] { RunFrame(); }),
      m_options(options),
      m_game(m_clock, GameFor(options)),
      m_monkey(options.monkeySeconds, LEVEL_SECONDS * (options.level ? 1 : UnlockManager::LAST_STOP), options.seed) {
    if (options.timing) m_timing.emplace();
    Scenes::Loaded().Add(&World::Current(), [this](const std::string& name) { EnterScene(name); });
    // It plays with no sound device, which would decode each sound: a damaged one would go unheard.
    AudioListener::OnSoundStarted().Add(&World::Current(), [this](const AudioClip& clip) { Hear(clip); });
}

bool Robot::Play() {
    Launch();
    while (!IsFinished()) {
        // The refusal that made it give up is in the log.
        if (GaveUp()) return false;
        // Playing on would only meet the damaged page again. The file that refused it is in the log.
        if (const Application::Return& back = Application::Current().WentBack(); !back.refused.file.empty()) {
            if (!m_options.shotsFolder.empty()) SaveShot(m_options.shotsFolder, "back-to-" + back.backTo);
            return false;
        }
        if (Time::RealNow() - m_lastProgress > PATIENCE || Time::RealNow() > LONGEST_RUN) {
            // Without a folder for pictures, a folder of the run's own, so that runs side by side keep theirs apart.
            const std::string folder =
                m_options.shotsFolder.empty() ? MakeOwnFolder("corallune-robot-stuck") : m_options.shotsFolder;
            const std::string shot = SaveShot(folder, fmt::format("stuck-seed-{}", m_options.seed));
            fmt::print("stuck in {} at {:.0f} s{}\n", Scenes::ActiveName(), Time::RealNow(),
                       shot.empty() ? "" : "; see " + shot);
            return false;
        }
        MakeMove();
        if (m_monkey.IsDue()) {
            m_monkey.Burst(*this);
            m_lastProgress = Time::RealNow();
        }
        Release();
        Wait(0.1);
    }
    return true;
}

void Robot::Launch() {
    if (m_options.level) UnlockManager::instance().SetMapLevel(m_options.level);
    m_game.Start(Game::FIRST_SCENE);
    if (!WaitUntil([] { return Loading::current || GaveUp(); }) || GaveUp()) return;
    if (m_options.level)
        Loading::current->nextScene = m_options.direct ? fmt::format("Level{}", m_options.level) : "MapPage";
}

void Robot::MakeMove() {
    m_inMove = true;
    try {
        for (const Player* player : Players()) {
            if ((!*player->scene || player->scene == Scenes::ActiveName()) && player->play(*this)) break;
        }
    } catch (const Interrupted&) {
        // The finger stays where it is, for the monkey to take over.
    }
    m_inMove = false;
}

void Robot::RunFrame() {
    m_clock.Advance(1.0 / m_options.fps);
    if (m_timing) m_timing->BeginFrame();
    m_game.Frame();  // A request to quit is recorded and not carried out.
    if (m_timing) m_timing->EndFrame();

    if (m_level && LevelIsOver()) m_completed.insert(std::exchange(m_level, 0));
    if (m_inMove && m_monkey.IsDue()) throw Interrupted();
}

bool Robot::LevelIsOver() const {
    if (m_countAtEntry < UnlockManager::MOST_LEVELS_FINISHED)
        return UnlockManager::instance().GetLvCompleteCount() > m_countAtEntry;
    // The count can grow no more: a finished level is seen as it hands the child back to the map.
    return Loading::current && Loading::current->nextScene == "MapPage";
}

void Robot::EnterScene(const std::string& name) {
    m_notes.clear();
    m_lastProgress = Time::RealNow();
    m_level = name.starts_with("Level") ? name.back() - '0' : 0;
    m_countAtEntry = UnlockManager::instance().GetLvCompleteCount();
    Log::Info("robot: in {} at {:.1f} s", name, Time::RealNow());
}

std::string Robot::RefusalJson() {
    const Application& application = Application::Current();
    const auto heldBy = [](const Application::Refusal& refusal) {
        return refusal.heldBy.empty() ? std::string() : fmt::format(R"(, "held_by": "{}")", refusal.heldBy);
    };
    if (const Application::Refusal& damaged = application.GaveUpOn(); !damaged.file.empty())
        return fmt::format(R"(, "gave_up": "{}"{})", damaged.file, heldBy(damaged));
    const Application::Return& back = application.WentBack();
    if (back.refused.file.empty()) return {};
    return fmt::format(R"(, "refused": "{}"{}, "back_to": "{}")", back.refused.file, heldBy(back.refused), back.backTo);
}

int Robot::WantedStop() const {
    int wanted = m_options.level;
    if (PlaysWholeGame()) {
        for (wanted = UnlockManager::FIRST_STOP; wanted < UnlockManager::LAST_STOP && m_completed.contains(wanted);)
            ++wanted;
    }
    // The monkey may have reset the progress.
    return std::min(wanted, UnlockManager::instance().GetUnlockMapLevel());
}

bool Robot::IsFinished() {
    const bool played =
        PlaysWholeGame() ? m_completed.size() == UnlockManager::LAST_STOP : m_completed.contains(m_options.level);
    if (m_options.direct) return played;
    // A monkey that has time left gets it in another round of the last level.
    return played && m_monkey.IsSpent() && Scenes::ActiveName() == "MapPage" && !Loading::current;
}

void Robot::Hear(const AudioClip& clip) {
    if (!m_heard.insert(clip.file.path).second) return;
    if (const std::string why = WhyUnplayable(clip); !why.empty()) Log::Error("Can't play {}: {}", clip.file.path, why);
}

bool Robot::Note(const std::string& what) {
    if (!m_notes.insert(what).second) return false;
    m_lastProgress = Time::RealNow();
    Log::Info("robot: {} at {:.1f} s", what, Time::RealNow());
    if (!m_options.shotsFolder.empty()) SaveShot(m_options.shotsFolder, what);
    return true;
}

std::string Robot::SaveShot(const std::string& folder, const std::string& what) {
    constexpr std::size_t LONGEST_NAME = 32;
    std::string name = what.substr(0, LONGEST_NAME);
    std::replace_if(
        name.begin(), name.end(), [](unsigned char letter) { return !std::isalnum(letter); }, '-');
    const std::string path = fmt::format("{}/{:03}-{}-{}.png", folder, ++m_shotCount, Scenes::ActiveName(), name);
    if (Files::MakeFolder(folder) && Screen::Capture().SavePng(path)) return path;
    Log::Error("robot: can't write {}", path);
    return "";
}

}  // namespace corallune
