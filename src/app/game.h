#pragma once

#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace corallune {

class StandInHost;

struct GameOptions {
    WorldOptions world;
    /// With none, the screen is drawn only for `Screen::Capture`.
    std::optional<WindowOptions> window;
    /// The size that stands for the window's when there is none.
    PixelSize size{768, 1024};
    /// Whether sounds are heard. They keep their time either way.
    bool audible = false;
    /// The stand-in host layer's file, "none" for no host at all, or empty for the default host, which has no ads.
    std::string host;
    /// Turns the default host's ads on.
    bool ads = false;
    /// Where albums go; empty for the data folder.
    std::string picturesFolder;
};

/// The whole game, wired together: for the player's program and for the tools that play it.
class Game {
public:
    static constexpr const char* FIRST_SCENE = "Launch";

    /// Throws, saying why in one line, when the game cannot run; when another game already plays on the same data
    /// folder, after telling the player so in a message window.
    Game(const Clock& clock, const GameOptions& options);

    /// Loads the first scene. When that is refused, the game gives up, as when its first page can't be shown. From
    /// here on a damaged page is refused, as `Loading` says.
    void Start(std::string_view firstScene);
    /// Runs one frame. False once the window has been closed, or the game has asked to quit or has given up.
    bool Frame();
    /// Empty unless the game has given up, for this file.
    const std::string& GaveUpOn() const;
    /// Tells the player which of the game's files is damaged: one line in the log, which goes to standard error, and
    /// a message window when there is a window to show it over.
    void TellWhyItGaveUp() const;

    /// Null with no host. On a virtual clock it only rehearses: see `StandInHost::Mode`.
    const StandInHost* Host() const { return m_host; }

private:
    /// Tells the player, and throws, when another game holds the data folder.
    void RefuseASecondGame(const GameOptions& options) const;

    /// Taken before anything is read, so that two games never keep progress in one folder.
    Files::FolderLock m_dataLock;
    std::optional<AudioDevice> m_audio;
    World m_world;
    std::optional<Window> m_window;
    const StandInHost* m_host = nullptr;
};

}  // namespace corallune
