#pragma once

#include <set>

#include "app/game.h"
#include "hand.h"
#include "monkey.h"
#include "options.h"
#include "shell/pages/loading.h"
#include "timing.h"

namespace corallune {

class Robot;
struct AudioClip;

/// Makes a new folder, of this run's own, in the system's folder for temporary files, and gives its path.
std::string MakeOwnFolder(const std::string& prefix);

/// Knows one scene, or one thing that can come up in any. It looks at the world, makes at most one move and returns;
/// it remembers nothing, since the monkey can cut a move short and change anything. True when the screen is its
/// business, move or no move, so that no other player is asked.
struct Player {
    /// Those of any scene are asked first.
    static constexpr const char* ANY_SCENE = "";

    /// As a static object, it enrols itself.
    Player(const char* scene, bool (*play)(Robot&));

    const char* scene;
    bool (*play)(Robot&);
};

/// Plays the real game on a virtual clock, through its hand.
class Robot : public Hand {
public:
    explicit Robot(const RobotOptions& options);

    /// False when it got stuck, having said where.
    bool Play();

    /// Marks a line or step. The first time in a visit to a scene, that counts as getting on and is worth a picture,
    /// and the answer is true.
    bool Note(const std::string& what);
    /// Whether it has done this once in the run, for what leaves no trace in the game: a save to the album that failed
    /// looks like none at all. `Did` marks it done.
    bool HasDone(const std::string& what) const { return m_done.contains(what); }
    void Did(const std::string& what) { m_done.insert(what); }
    /// The stop that it has to play next.
    int WantedStop() const;
    bool PlaysWholeGame() const { return m_options.level == 0; }

    std::string TimingJson() const { return m_timing ? m_timing->Json() : ""; }
    /// How the game ended when it did not play through, as members of a JSON object, each after a comma: the file
    /// that made it give up, or the file that refused a page and the page that the game went back to.
    static std::string RefusalJson();

private:
    /// Thrown through a player's move when the monkey's time has come.
    struct Interrupted {};

    void RunFrame();
    /// Decodes a sound that the game plays, the first time, and logs it when it can't be heard.
    void Hear(const AudioClip& clip);
    void Launch();
    void EnterScene(const std::string& name);
    bool LevelIsOver() const;
    void MakeMove();
    bool IsFinished();
    /// The path of the picture, or nothing when it couldn't be saved, which is logged.
    std::string SaveShot(const std::string& folder, const std::string& what);

    RobotOptions m_options;
    VirtualClock m_clock;
    Game m_game;
    Monkey m_monkey;
    std::optional<Timing> m_timing;

    std::set<std::string> m_notes, m_done, m_heard;
    std::set<int> m_completed;
    /// The level that is on the screen, and the count of completed levels when it came.
    int m_level = 0, m_countAtEntry = 0;
    double m_lastProgress = 0;
    int m_shotCount = 0;
    bool m_inMove = false;
};

}  // namespace corallune
