#pragma once

#include "support/screen_test.h"

namespace corallune {

using testing::ElementsAre;
using testing::IsEmpty;

/// A camera, a canvas, and a record of what happens before them.
///
/// An object with a `Witness` records the drag and touch messages that it gets, as "Object.Message(argument)".
/// The binding `{call: Log.Note, with: word}` records that word.
class FingerFixture : public ScreenTest {
public:
    FingerFixture();

protected:
    /// `world` is a list of top-level objects and `canvas` of the canvas's children, each indented by four or more.
    void Load(const std::string& world, const std::string& canvas = "");

    /// A listener for any event.
    static auto Note(std::string word) {
        return [word](auto&&...) { Record(word); };
    }
    static void Record(std::string word);
    /// What has been recorded since the last call.
    static std::vector<std::string> Heard();
    static int TimesHeard(const std::string& word);

    /// Moves the finger there and keeps it trembling until what it holds has caught up.
    void Carry(Vec2 to);

    /// The keys of the sounds started, and the values sent to the progress bar.
    std::vector<std::string> sounds;
    static std::vector<float> Progress(const std::string& key);
    static bool IsLooping(const std::string& path);
};

MATCHER_P3(IsClose, x, y, tolerance, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

inline auto IsClose(float x, float y) {
    return IsClose(x, y, 0.02f);
}

}  // namespace corallune
