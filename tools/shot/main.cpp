/*
 * Runs the game frame by frame on a virtual clock and saves pictures of it at the seconds asked
 * for. `main` fills a `Request`, `Shoot` turns its gestures into a script of timed input events,
 * places the subjects and plays the script while the clock advances. Errors below `main` travel as
 * exceptions or as false, and both end in a failing exit status.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

using namespace corallune;

namespace {

constexpr double FRAME = 1.0 / 60;
constexpr double TAP_SECONDS = 0.05;
constexpr double DRAG_SECONDS = 0.5;

/// Events by their second.
using Script = std::multimap<double, InputEvent>;

/// Reads "x,y@t" or "x,y:x,y:...@t". The points are as in the saved picture: from its top left.
void AddGesture(Script& script, const std::string& text) {
    // Both halves must be there and be numbers, so "5@1" fails here: its point has one part
    // instead of two.
    const auto number = [&](const std::vector<std::string>& pair, size_t index) {
        const std::optional<float> value = pair.size() == 2 ? ParseFloat(pair[index]) : std::nullopt;
        if (!value) throw std::runtime_error(text + " is not x,y@seconds or x,y:x,y@seconds");
        return *value;
    };
    const std::vector<std::string> pathAndTime = Split(text, '@');
    double time = number(pathAndTime, 1);
    std::optional<Vec2> last;
    for (const std::string& stop : Split(pathAndTime[0], ':')) {
        // The game's y grows upwards, so a y of 0 in the picture becomes `Screen::HEIGHT`.
        const Vec2 point(number(Split(stop, ','), 0), Screen::HEIGHT - number(Split(stop, ','), 1));
        if (!last) script.emplace(time, InputEvent::Down(point));
        // A leg after the first point is spread over half a second, about 30 moves. The first
        // already covers 1/30 of the way, and the clamp keeps rounding from carrying the last one
        // past the stop.
        for (double moved = 0; last && moved < DRAG_SECONDS; moved += FRAME) {
            const float share = Clamp01(static_cast<float>((moved + FRAME) / DRAG_SECONDS));
            script.emplace(time += FRAME, InputEvent::Move(Lerp(*last, point, share)));
        }
        last = point;
    }
    // A tap at second 1 is released at 1.05, a drag the same 0.05 s after its last move.
    script.emplace(time + TAP_SECONDS, InputEvent::Up(*last));
}

/// A scene takes the place of what is there. A template goes under the canvas if it is made for one.
void Place(const std::string& key) {
    if (Resources::Find("scene", key)) {
        if (!Scenes::Load(key)) throw std::runtime_error("the scene " + key + " was refused");
        return;
    }
    // A template may be placed without a scene, and then brings no camera along. One that is there
    // already is kept.
    if (!Camera::Main()) Template::Create("MainCamera");
    const Asset<Template> placed = Resources::Load<Template>(key);
    if (!placed) throw std::runtime_error("no scene or template is called " + key);
    SceneObject* parent = nullptr;
    // With a `Canvas` of its own it stays at the top level, as does one without a `RectTransform`.
    if (placed->root.Find("RectTransform") && !placed->root.Find("Canvas")) {
        parent = SceneObject::FindWithTag("Canvas");
        if (!parent) parent = Template::Create("Canvas");
    }
    if (!placed->Create(parent)) throw std::runtime_error("the template " + key + " was refused");
}

struct Request {
    std::vector<std::string> subjects, gestures;
    // The braces make a list holding the one value 1: a single picture, after one second.
    std::vector<double> seconds{1};
    std::string output = "shot.png";
    GameOptions game;
};

// Takes the request by value because it sorts the seconds. Gestures are parsed before the game is
// built, so a malformed one fails early.
bool Shoot(Request request) {
    Script script;
    for (const std::string& gesture : request.gestures) AddGesture(script, gesture);
    VirtualClock clock;
    Game game(clock, request.game);
    for (const std::string& subject : request.subjects) Place(subject);

    // The clock only moves forward, so the pictures have to be taken in ascending order.
    std::sort(request.seconds.begin(), request.seconds.end());
    for (const double seconds : request.seconds) {
        // At least one frame runs before each picture, even for second 0.
        do {
            // Posts what is due before the frame that should see it. Events of the same second
            // keep the order in which they were added, and those after the last picture are never
            // posted.
            for (; !script.empty() && script.begin()->first <= clock.Now(); script.erase(script.begin())) {
                Input::Post(script.begin()->second);
            }
            clock.Advance(FRAME);
            game.Frame();
        } while (clock.Now() < seconds);

        // Starts from the plain output name each time, so that the suffixes don't pile up.
        std::filesystem::path file = request.output;
        if (request.seconds.size() > 1) file.replace_filename(fmt::format("{}-{}.png", file.stem().string(), seconds));
        if (!Screen::Capture().SavePng(file)) return false;
        fmt::print("{}: {} draw calls\n", file.string(), World::Get<Drawing>().Counters().drawCalls);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    std::optional<PixelSize> size;
    CLI::App commandLine("Saves a picture of a scene or template, run on a virtual clock with no display.", "shot");
    commandLine.add_option("subjects", request.subjects, "A scene, templates, or a scene and templates")->required();
    AddSizeOption(commandLine, size);
    // Without extra arguments, the word after the list still counts as a subject, as in "--seconds
    // 1,2.5 Name".
    commandLine.add_option("--seconds", request.seconds, "When; several (1,2.5) give out-1.png and out-2.5.png")
        ->delimiter(',')
        ->allow_extra_args(false);
    commandLine
        .add_option("--tap,--drag", request.gestures,
                    "x,y@seconds or x,y:x,y:...@seconds (half a second a leg), in pixels from the picture's top left")
        ->allow_extra_args(false);
    commandLine.add_option("--data-dir", request.game.world.dataFolder, "Progress to start from; otherwise none");
    commandLine.add_option("-o,--output", request.output, "The PNG file");
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;

    // The process number keeps runs at the same time out of each other's folder.
    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("corallune-shot-{}", getpid());
    if (request.game.world.dataFolder.empty()) request.game.world.dataFolder = scratch;
    if (size) request.game.size = *size;
    bool saved = false;
    try {
        saved = Shoot(request);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "shot: {}\n", failure.what());
    }
    // Reached after a failure too, when `Shoot` has already destroyed its game. A folder given
    // with --data-dir is left alone, as `scratch` was then not used.
    std::filesystem::remove_all(scratch);
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
