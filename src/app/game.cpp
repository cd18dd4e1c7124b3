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

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace corallune {
namespace {

/// Left alone, the allocator keeps the memory of every decoded picture in the pool of the thread that decoded it.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

const StandInHost* AttachHost(const Clock& clock, const GameOptions& options) {
    if (options.host == "none") return nullptr;
    HostSettings settings = options.ads ? HostSettings::WithAds() : HostSettings();
    if (!options.host.empty()) settings = HostSettings::Load(options.host);
    const auto mode = clock.IsVirtual() ? StandInHost::Mode::Rehearsal : StandInHost::Mode::Live;
    return &StandInHost::Attach(std::move(settings), mode, options.picturesFolder);
}

}  // namespace

Game::Game(const Clock& clock, const GameOptions& options)
    : m_dataLock(options.world.dataFolder), m_world(clock, options.world) {
    ReturnLargeBlocksToTheSystem();
    m_host = AttachHost(clock, options);
    if (options.window) {
        m_window.emplace(*options.window);
    } else {
        Screen::FitTo(options.size);
    }
    RefuseASecondGame();
    if (options.audible) m_audio.emplace();
}

void Game::RefuseASecondGame() const {
    const std::string& folder = Files::DataFolder();
    if (folder.empty()) return;
    switch (m_dataLock.GetState()) {
        case Files::FolderLock::State::Held: return;
        case Files::FolderLock::State::Failed:
            Log::Warning("{} can't be locked ({}), so another game started on it would not be noticed", folder,
                         m_dataLock.Why());
            return;
        case Files::FolderLock::State::InUse:
            if (m_window) {
                m_window->Tell("Corallune is already open",
                               "Corallune is already open, and only one game at a time can keep the progress. Go "
                               "on playing in the window that is open.");
            }
            throw std::runtime_error(
                fmt::format("Corallune is already open on the data folder {}; only one game at a time can keep "
                            "progress in it",
                            folder));
    }
}

void Game::Start(std::string_view firstScene) {
    if (!Scenes::Load(firstScene)) Application::Current().GiveUp(Resources::FileOf(Scenes::ASSET_KIND, firstScene));
}

bool Game::Frame() {
    if (m_window && !m_window->PollEvents()) return false;
    m_world.Frame();
    const Application& application = Application::Current();
    return !application.QuitRequested() && application.DamagedFile().empty();
}

bool Game::TellWhyItGaveUp() const {
    const std::string& file = Application::Current().DamagedFile();
    if (file.empty()) return false;
    if (m_window) {
        m_window->Tell("Corallune can't go on",
                       fmt::format("The game's files are damaged: {} in {} can't be read.\n\nInstalling the game "
                                   "again mends them.",
                                   file, Files::ContentFolder()));
    }
    return true;
}

}  // namespace corallune
