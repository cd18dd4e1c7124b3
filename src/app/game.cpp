/*
 * Puts the game together and runs it one frame at a time. The constructor takes the data folder's
 * lock before it makes the world, turns away a second game, attaches the host, and then opens a
 * window or sets a fixed screen size. After Start, the caller repeats Frame until it gives false,
 * and GaveUpOn then tells an ordinary end from a damaged file, which TellWhyItGaveUp reports.
 */
#include "app/game.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/input/application.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "host/stand_in_host.h"
#include "shell/pages/loading.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace corallune {
namespace {

/// Left alone, the allocator keeps the memory of every decoded picture in the pool of the thread that decoded it.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    // With glibc, a block of 256 KiB or more gets a mapping of its own, which goes back to the
    // system when it is freed. Setting a threshold also stops glibc from raising it by itself as
    // large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

const StandInHost* AttachHost(const Clock& clock, const GameOptions& options) {
    if (options.host == "none") return nullptr;
    HostSettings settings = options.ads ? HostSettings::WithAds() : HostSettings();
    // A named file replaces the settings chosen above, so `ads` counts only for the default host.
    if (!options.host.empty()) settings = HostSettings::Load(options.host);
    const auto mode = clock.IsVirtual() ? StandInHost::Mode::Rehearsal : StandInHost::Mode::Live;
    return &StandInHost::Attach(std::move(settings), mode, options.picturesFolder);
}

}  // namespace

Game::Game(const Clock& clock, const GameOptions& options)
    : m_dataLock(options.world.dataFolder), m_world(clock, options.world) {
    ReturnLargeBlocksToTheSystem();
    RefuseASecondGame(options);
    m_host = AttachHost(clock, options);
    if (options.window) {
        m_window.emplace(*options.window);
    } else {
        Screen::FitTo(options.size);
    }
    if (options.audible) m_audio.emplace();
}

void Game::RefuseASecondGame(const GameOptions& options) const {
    const std::string& folder = Files::DataFolder();
    if (folder.empty()) return;
    switch (m_dataLock.GetState()) {
        case Files::FolderLock::State::Held: return;
        case Files::FolderLock::State::Failed:
            // Without the lock the game still plays; only the guard against a second one is lost.
            Log::Warning("{} can't be locked ({}), so another game started on it would not be noticed", folder,
                         m_dataLock.Why());
            return;
        case Files::FolderLock::State::InUse:
            // Before a window of its own opens, so that the one that is open is the only game on the screen.
            if (options.window) {
                // A message that can't be shown is only logged, since the throw below ends the
                // construction either way.
                const std::string failure = Window::TellWithoutWindow(
                    *options.window, "Corallune is already open",
                    "Corallune is already open, and only one game at a time can keep the progress. Go on playing in "
                    "the window that is open.");
                if (!failure.empty()) Log::Error("No message window could be shown: {}", failure);
            }
            throw std::runtime_error(
                fmt::format("Corallune is already open on the data folder {}; only one game at a time can keep "
                            "progress in it",
                            folder));
    }
}

void Game::Start(std::string_view firstScene) {
    Loading::LoadFirst(firstScene);
}

bool Game::Frame() {
    // A closed window ends the loop before the world runs another frame. Without a window, only a
    // quit or a damaged file ends it.
    if (m_window && !m_window->PollEvents()) return false;
    m_world.Frame();
    const Application& application = Application::Current();
    return !application.QuitRequested() && application.DamagedFile().empty();
}

const std::string& Game::GaveUpOn() const {
    return Application::Current().DamagedFile();
}

void Game::TellWhyItGaveUp() const {
    constexpr const char* TITLE = "Corallune can't go on";
    const Application::Refusal& damaged = Application::Current().GaveUpOn();
    // The file that should have held what the named one lacks may be the damaged one as well.
    const std::string why =
        fmt::format("The game's files are damaged: {} in {} can't be read{}.", damaged.file, Files::ContentFolder(),
                    damaged.heldBy.empty() ? "" : fmt::format(": it needs what {} should hold", damaged.heldBy));
    // Logged before the window is tried, so the reason is kept even where no message can be shown.
    Log::Error("{}: {}", TITLE, why);
    if (!m_window) return;
    const std::string failure = m_window->Tell(TITLE, why + "\n\nInstalling the game again mends them.");
    if (!failure.empty()) Log::Error("No message window could be shown: {}", failure);
}

}  // namespace corallune
