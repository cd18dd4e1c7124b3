#include "app/game.h"

#include "engine/input/application.h"
#include "engine/render/screen.h"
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

Game::Game(const Clock& clock, const GameOptions& options) : m_world(clock, options.world) {
    ReturnLargeBlocksToTheSystem();
    m_host = AttachHost(clock, options);
    if (options.window) {
        m_window.emplace(*options.window);
    } else {
        Screen::FitTo(options.size);
    }
    if (options.audible) m_audio.emplace();
}

bool Game::Frame() {
    if (m_window && !m_window->PollEvents()) return false;
    m_world.Frame();
    return !Application::Current().QuitRequested();
}

}  // namespace corallune
