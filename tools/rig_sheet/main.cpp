/*
 * Draws a picture sheet of a rig's clips, with a row for each clip and a column for each moment. A
 * world on a virtual clock plays the clips one after another, and a camera renders each cell into
 * a small target that is copied into the sheet. All cells share one view, measured before any clip
 * plays. Errors are thrown up to main, which prints them and turns them into the exit status.
 */
#include <CLI/CLI.hpp>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "shell/rig/armature.h"
#include "shell/rig/rig.h"

using namespace corallune;
using namespace corallune::Rig2D;

namespace {

constexpr double FRAME = 1.0 / 60;

// The defaults stand where the command line says nothing. DrawSheet works on its own copy, where
// it fills in the clips and may lower the height.
struct Request {
    std::string rig, output;
    std::vector<std::string> clips;
    int columns = 8;
    int height = 300;
};

/// Around all that the armature shows at this moment, with room to move.
Rect ViewOf(const Armature& armature) {
    // Starting from a unit square keeps the view from being empty: with no enabled piece it is 1.7
    // x 1.15, and the aspect can still be divided by.
    Vec2 min(-0.5f), max(0.5f);
    for (const MeshRenderer* piece : armature.Object().GetAllBelow<MeshRenderer>()) {
        if (!piece->IsEnabled()) continue;
        for (const Vertex& vertex : piece->mesh->vertices) {
            const Vec2 point = piece->Object().ToWorld().Point(vertex.position);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return Rect::Around((min + max) / 2.f, (max - min) * Vec2(1.7f, 1.15f));
}

bool DrawSheet(Request request) {
    VirtualClock clock;
    World world(clock, {});
    const Asset<Rig> rig = Resources::Load<Rig>(request.rig);
    if (!rig) throw std::runtime_error("there is no sound rig called " + request.rig);
    Armature& armature = SceneObject::Create("Rig").Add<Armature>([&](Armature& added) { added.rig = rig; });
    if (request.clips.empty()) request.clips = armature.anims;

    // Taken once, before the first clip, so that all cells have the same scale and position.
    const Rect view = ViewOf(armature);
    // Rows shrink until the sheet fits in one picture.
    const float aspect = view.width / view.height;
    const int widest = Bitmap::MAX_SIDE / request.columns;
    // At least one, since a rig without clips would otherwise divide by zero below.
    const int rows = std::max(1, static_cast<int>(request.clips.size()));
    // The smallest of the height asked for, a row's share of the largest side, and what the width
    // allows. With cells at most 150 wide and an aspect of 1.5, a row is at most 100 high.
    request.height = std::min({request.height, Bitmap::MAX_SIDE / rows, static_cast<int>(widest / aspect)});
    const int width = static_cast<int>(static_cast<float>(request.height) * aspect);
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    // Switched off because Render is called by hand, once for each cell.
    camera.SetEnabled(false);
    camera.Object().SetPosition(Vec3(view.Center(), -10));
    camera.height = view.height;
    camera.background = Color::Bytes(0xd9, 0xee, 0xf0);
    camera.target = Texture::Target(width, request.height);

    // Starts at the top edge and steps down before each row: three rows of 300 are written at 600,
    // 300 and 0.
    int bottom = request.height * rows;
    const Asset<Texture> sheet = Texture::FromBitmap(Bitmap(width * request.columns, bottom));
    for (const std::string& name : request.clips) {
        const std::optional<int> clip = IndexOf(rig->clips, name);
        if (!clip) throw std::runtime_error("the rig has no clip " + name);
        armature.animator().Play(name);
        bottom -= request.height;
        const double start = clock.Now();
        for (int column = 0; column < request.columns; ++column) {
            // Runs to the middle of the column's share of the clip. With 2 seconds and 8 columns
            // the first cell is due at 0.125, which is reached on the eighth frame. At least one
            // frame runs, so a clip of no length is still posed before it is drawn.
            do {
                clock.Advance(FRAME);
                world.Frame();
            } while (clock.Now() < start + rig->clips[*clip].length * (column + 0.5) / request.columns);
            camera.Render();
            sheet->Write(column * width, bottom, camera.target->Read());
        }
    }
    return sheet->Read().SavePng(request.output);
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App commandLine("Draws a rig's clips: a row for each, at even steps of its length.", "rig-sheet");
    commandLine.add_option("rig", request.rig)->required();
    commandLine.add_option("output", request.output, "The PNG file")->required();
    commandLine.add_option("clips", request.clips, "Without any, all of them");
    // The lower bound matters, since DrawSheet divides by the number of columns.
    commandLine.add_option("--columns", request.columns)->check(CLI::Range(1, 32));
    commandLine.add_option("--height", request.height, "Of a row, in pixels; less if the sheet would not fit")
        ->check(CLI::Range(16, 2048));
    CLI11_PARSE(commandLine, argc, argv);
    try {
        return DrawSheet(request) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "rig-sheet: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
