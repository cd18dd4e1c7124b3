#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corallune {

/// What the game asks of the device that it runs on; `Application::Current()` is the world's own. Requests are
/// only recorded until the program that owns the window connects them, so tests and the robot open nothing.
class Application {
public:
    int targetFrameRate = 60;
    /// Whether there is a phone's host layer to call.
    bool isPhone = false;
    /// Hands an address to the system; false when that failed.
    std::function<bool(const std::string&)> addressOpener;
    /// With none, the internet counts as reachable.
    std::function<bool()> networkProbe;

    static Application& Current();
    /// From now on addresses really open, and the network is really looked at.
    void ConnectToSystem();

    /// Opens an http or https address in the system's browser; any other is refused with a warning.
    void OpenAddress(const std::string& address);
    /// Opens a page that is shipped with the game, by its file name under `pages/`. False, with a line in the log,
    /// when it isn't there or is damaged.
    bool OpenPage(std::string_view name);
    /// An address or, after a "/", a shipped page. An empty link opens nothing. False when a shipped page can't be
    /// opened, as `OpenPage` says.
    bool OpenLink(const std::string& link);
    /// Hands a movie of the streaming-assets folder to the system's player.
    void OpenMovie(std::string_view name);
    const std::vector<std::string>& OpenedAddresses() const { return m_opened; }

    bool InternetReachable() const { return !networkProbe || networkProbe(); }

    /// The game's loop ends after this frame.
    void Quit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

    /// The file that a refusal names: where the fault was found and, when it was found there about something that
    /// another file should have held (a template that the file places, a rig whose clip it plays), that file too.
    /// Either may be the one to mend.
    struct Refusal {
        std::string file, heldBy;
        bool operator==(const Refusal&) const = default;
    };

    /// A file of the game's own is damaged, and the game can't go on: its loop ends after this frame, and the program
    /// tells the player which file and fails. What was wrong with the file has been logged already.
    void GiveUp(Refusal refusal) { m_damaged = std::move(refusal); }
    /// Empty unless the game has given up.
    const std::string& DamagedFile() const { return m_damaged.file; }
    const Refusal& GaveUpOn() const { return m_damaged; }

    /// A file that the page on the screen needs (its scene, a template, a script, a rig or its data) is damaged, so
    /// the page can't be played: the game goes back to the page before, or gives up when there is none. What was
    /// wrong with the file has been logged already. The first report stands until it is taken.
    void RefusePage(Refusal refusal) {
        if (m_refused.file.empty()) m_refused = std::move(refusal);
    }
    void RefusePage(std::string file) { RefusePage(Refusal{std::move(file), {}}); }
    /// The same, for the reader that met the fault: `why` is its one line in the log.
    void RefusePage(Refusal refusal, std::string_view why);
    void RefusePage(std::string file, std::string_view why) { RefusePage(Refusal{std::move(file), {}}, why); }
    /// Empty unless a report is waiting to be acted on.
    const std::string& RefusedFile() const { return m_refused.file; }
    Refusal TakeRefusal() { return std::exchange(m_refused, {}); }

    /// The last refusal that the game went back from, once the page before is on the screen.
    struct Return {
        Refusal refused;
        std::string backTo;
    };
    void WentBack(Return back) { m_wentBack = std::move(back); }
    const Return& WentBack() const { return m_wentBack; }

private:
    void Open(const std::string& address);
    /// False, with a line in the log that names it as `what`, when `folder` holds no such file or it is damaged.
    bool OpenFile(std::string_view folder, std::string_view name, std::string_view what);

    std::vector<std::string> m_opened;
    bool m_quitRequested = false;
    Refusal m_damaged;
    Refusal m_refused;
    Return m_wentBack;
};

}  // namespace corallune
