/*
 * Turns the command line into a picture: the options are parsed, the studio is filled with the
 * chosen resources, and the frames are drawn offscreen and saved side by side in one PNG. Between
 * drawings the scene is moved on in fixed steps, so what a frame shows does not hang on the speed
 * of the machine. If asked, drawing is then timed, going on from where the strip left the scene.
 */
#include "app/components/Components.h"
#include "engine/animation/Animator.h"
#include "engine/app/Frame.h"
#include "engine/base/Resources.h"
#include "engine/base/Time.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "viewer/Studio.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>

namespace viewer {

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60;

// The parser keeps references to the fields of options and fills them while parsing, so options
// must outlive it. A field whose option is not given keeps its default.
void Declare(CLI::App& app, Options& options) {
    app.add_option("resources", options.resources, "models/..., prefabs/..., effects/... or scenes/...")->required();
    app.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
    app.add_option("--assets", options.assets, "The assets folder")->capture_default_str();
    // The range is checked for the width and the height separately.
    app.add_option("--size", options.size, "Of each frame, as 540x960")->delimiter('x')->check(CLI::Range(1, 8192));
    app.add_option("--yaw", options.yaw, "Degrees round the subject; 0 looks along -z, at a model's face");
    app.add_option("--pitch", options.pitch, "Degrees down");
    app.add_option("--fov", options.fieldOfView, "Vertical field of view");
    app.add_option("--distance", options.distance, "From the camera to its target");
    app.add_option("--target", options.target, "The point looked at, as 0,2,0")->delimiter(',');
    app.add_option("--controller", options.controller, "An animator controller for a bare model");
    // Each --set takes one value, so a resource path that follows it is not swallowed as another
    // parameter. Several parameters need several --set; --show and --hide work the same way.
    app.add_option("--set", options.parameters, "An animator parameter, as isRun or speed=2")->allow_extra_args(false);
    app.add_option("--show", options.shown, "Switches on the object of that name or path")->allow_extra_args(false);
    app.add_option("--hide", options.hidden, "Switches one off")->allow_extra_args(false);
    app.add_flag("--bare", options.bare, "No floor");
    app.add_flag("--run", options.runsGame, "Runs every component, and not only animators and particles");
    app.add_option("--time", options.time, "Seconds before the first frame");
    app.add_option("--frames", options.frames, "Frames side by side")->check(CLI::Range(1, 64));
    app.add_option("--step", options.step, "Seconds between them")->capture_default_str();
    app.add_option("--bench", options.benchFrames, "Afterwards, times the drawing of this many frames");
}

// Moves the scene on by whole frames, and by one at least: 0.1 seconds make 6 frames, and 0
// seconds still make 1, so animators and particles are updated before anything is drawn.
void Run(float seconds, const Options& options) {
    for (long frame = std::max(1L, std::lround(seconds / FRAME)); frame > 0; --frame) {
        if (options.runsGame) {
            RunFrame(FRAME);
            continue;
        }
        Time::BeginFrame(FRAME);
        Animator::UpdateAll();
        ParticleSystem::UpdateAll();
    }
}

// Time passes before each drawing: options.time before the first, options.step before the others.
// With a time of 1 and a step of 0.1, the third frame shows the scene at 1.2 seconds.
Image DrawStrip(Renderer& renderer, const Options& options) {
    const auto [width, height] = options.size;
    Image strip(width * options.frames, height);
    for (int frame = 0; frame < options.frames; ++frame) {
        Run(frame == 0 ? options.time : options.step, options);
        renderer.DrawFrame(Canvas());
        const Image image = renderer.Capture();
        // Copies row by row, as a row of the strip is longer than one of the frame. At a width of
        // 540, frame 2 starts at column 1080.
        for (int y = 0; y < height; ++y) std::copy_n(&image.At(0, y), width, &strip.At(frame * width, y));
    }
    return strip;
}

// Needs at least one frame to time, which Show checks before the call.
void Bench(Renderer& renderer, const Options& options) {
    std::vector<double> times;
    for (int frame = 0; frame < options.benchFrames; ++frame) {
        Run(FRAME, options);
        // The clock starts after Run and stops after Finish, so the time covers the drawing but
        // not the moving of the scene.
        const auto start = std::chrono::steady_clock::now();
        renderer.DrawFrame(Canvas());
        renderer.Finish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // The times are sorted, so the first is the shortest and the middle one is the median; of 4
    // times it is the third.
    fmt::print("drawing takes {:.1f} ms at best and {:.1f} ms as a rule\n", times.front(), times[times.size() / 2]);
}

void Show(const Options& options) {
    const IVec2 size(options.size[0], options.size[1]);
    Screen::SetSize(size);
    // Must come before SetUpStudio, which loads the resources.
    Resources::SetRoot(options.assets);
    pumvale::RegisterComponents();
    SetUpStudio(options);

    // Declared before the renderer that is built on it, and so destroyed after it.
    Display display({.size = size, .offscreen = true});
    Renderer renderer(display);
    DrawStrip(renderer, options).SavePng(options.output);
    if (options.benchFrames > 0) Bench(renderer, options);
    fmt::print("{}: {} draw calls, {} triangles\n", options.output.string(), renderer.stats().drawCalls, renderer.stats().triangles);
}

} // namespace

} // namespace viewer

int main(int argc, char** argv) {
    CLI::App app("Draws models, prefabs, effects and scenes to a PNG.");
    viewer::Options options;
    viewer::Declare(app, options);
    // Returns from main at once for wrong options and for --help, with the exit code that the
    // parser chooses.
    CLI11_PARSE(app, argc, argv);
    try {
        viewer::Show(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
