/*
 * Builds a small engine world for each test and takes it down again. The constructor sets folders,
 * clock and stage before it spawns `Core`, which therefore starts in a finished world. The helpers
 * turn touches and waits into frames, and a log listener gathers warnings for `Warned`.
 */
#include "foundation/FoundationTest.h"

#include "engine/app/Application.h"
#include "engine/app/Frame.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Stage.h"
#include "support/Frames.h"

namespace pumvale {

using namespace engine;

FoundationTest::FoundationTest() {
    _listener = Log::AddListener([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) _warnings.emplace_back(text);
    });
    std::filesystem::create_directories(_folder.path() / "data");
    Application::dataFolder = _folder.path() / "data";
    Resources::SetRoot(_folder.path() / "assets");
    Time::UseOwnClock({});
    ui::Stage::Resize(Screen::size());
    Spawn<Core>();
}

FoundationTest::~FoundationTest() {
    // The listener writes to `_warnings`, so it stays until the shutdown has logged its last and
    // is removed before the members go.
    ShutDown();
    Log::RemoveListener(_listener);
}

void FoundationTest::Frames(int count) {
    test::RunFrames(count);
}

void FoundationTest::Wait(float seconds) {
    test::RunSeconds(seconds);
}

void FoundationTest::Touch(Vec2 point) {
    // Input counts y from the bottom: on a screen 960 high, 100 from the top becomes 860.
    Input::Press({point.x, Screen::height() - point.y});
    Frames(1);
}

void FoundationTest::Lift() {
    Input::Release();
    Frames(1);
}

void FoundationTest::Tap(Vec2 point) {
    Touch(point);
    Lift();
}

std::filesystem::path FoundationTest::SourcePath(std::string_view path) {
    return std::filesystem::path(PUMVALE_SOURCE_DIR) / path;
}

void FoundationTest::WriteAsset(std::string_view path, std::string_view content) {
    // After `UseGameAssets` the root is the source tree's own folder, and the file would be
    // written there.
    ReplaceFile(Resources::root() / path, content);
}

void FoundationTest::UseGameAssets() {
    Resources::SetRoot(SourcePath("assets"));
}

bool FoundationTest::Warned(std::string_view part) {
    // Asking empties the whole list, including warnings that do not match.
    const std::vector<std::string> warnings = std::exchange(_warnings, {});
    return std::ranges::any_of(warnings, [part](const std::string& text) { return text.find(part) != text.npos; });
}

} // namespace pumvale
