/*
 * Reads the command line into `LaunchOptions`, then brings the devices, the window and the game up
 * in turn, runs the frames and takes it all down again. Failures meet in one place: `main` returns
 * success only if the guarded part ran through and no failure was recorded on `Application`.
 */
#include "app/launch/CommandLine.h"
#include "engine/app/Application.h"
#include "engine/app/Desktop.h"
#include "engine/app/FramePainter.h"
#include "engine/app/WindowLoop.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/input/Haptics.h"

#include <random>

namespace {

using namespace engine;

void Play(const pumvale::LaunchOptions& options) {
    Application::runsInRealTime = true;
    desktop::CatchQuitSignals();
    Audio::OpenDevice(); // Before the window, which brings the first threads.
    FramePainter painter({.title = "Pumvale"});
    pumvale::Launch::Prepare(options);
    // The icon's path needs the resource root, which `Prepare` has just set.
    painter.display.SetIcon(Image::Load(Resources::root() / "textures/icon.png"));
    ResizeScreen(painter.display.size());
    Haptics::OpenDevice();

    pumvale::Launch::Start();
    // An exception from a frame becomes a recorded failure, so the steps below still run and the
    // exit code still tells of it.
    try {
        RunWindowLoop(painter);
    } catch (const std::exception& error) {
        Application::Fail(error.what());
    }
    pumvale::Launch::Stop();

    Haptics::Close();
    Audio::Close();
}

} // namespace

int main(int argc, char** argv) {
    pumvale::LaunchOptions options{.locale = desktop::SystemLocale(), .seed = std::random_device()()};
    CLI::App commandLine("Pumvale: hold to train, earn money and watch the muscles grow.", "pumvale");
    pumvale::AddLaunchOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    const bool ran = Guarded("Pumvale cannot start", [&] {
        // Filled in after the parsing, so that `--data-dir` wins.
        if (options.dataFolder.empty()) options.dataFolder = desktop::DataFolder("pumvale");
        Play(options);
    });
    return ran && !Application::failure() ? EXIT_SUCCESS : EXIT_FAILURE;
}
