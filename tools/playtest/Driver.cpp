/*
 * Turns one line of text into one JSON answer by driving the game within this process. `Run`
 * starts the game at its first call, hands the words to `Carry`, and makes an `error` answer of
 * any standard exception, so a refusal thrown deep inside a command ends just that command.
 * Commands with something to tell return from `Carry` early; the others move the finger or let
 * frames pass. Limits and the answer's `t` are counted in frames run, not in real time.
 */
#include "playtest/Driver.h"

#include "engine/app/Application.h"
#include "engine/app/FramePainter.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Stage.h"
#include "playtest/Crowd.h"
#include "playtest/Finger.h"
#include "playtest/Measures.h"
#include "playtest/Refusal.h"
#include "playtest/Walk.h"
#include "playtest/Widgets.h"

namespace playtest {

using namespace engine;

namespace {

/// Every run starts at the same moment, a Monday noon.
constexpr Time::WallTime START_OF_RUN = std::chrono::sys_days(std::chrono::year(2026) / 1 / 5) + std::chrono::hours(12);
constexpr float DEFAULT_PATIENCE = 30;
constexpr float DEFAULT_WALK_SECONDS = 60;

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1, and 0.005 s is none.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND));
}

void Until(std::string_view window, float seconds) {
    // The window is looked for before each frame, so one that is already up costs no time, and a
    // limit of 0 s still gives it one look.
    for (int left = FramesIn(seconds); !WindowTakesTouches(window); --left) {
        if (left <= 0) Refuse("{} did not come within {} s; shown are {}", window, seconds, ToJson(ShownWindows()).Dump());
        RunFrames(1);
    }
}

Json Result(std::string_view name, Json value) {
    return Json::Members{{std::string(name), std::move(value)}};
}

} // namespace

/// The words of one command, taken from the left.
class Driver::Words {
public:
    // Keeps views into the line and copies nothing, so the line must outlive this object and the
    // words taken from it.
    explicit Words(std::string_view line) : _rest(Trim(line)) {}

    std::string_view Next() {
        if (_rest.empty()) Refuse("the command lacks an argument");
        // Without a space or tab the search gives `npos`, and the last word is then the whole
        // rest.
        const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
        _rest = Trim(_rest.substr(word.size()));
        return word;
    }

    // The fallback stands in for a missing word only. A word that is there but is no number is
    // refused all the same.
    float Number(std::optional<float> fallback = std::nullopt) {
        if (_rest.empty() && fallback) return *fallback;
        const std::string_view word = Next();
        const std::optional<float> number = ParseNumber<float>(word);
        // Written as a negation so that NaN is refused too, as it fails every comparison. The
        // bound also keeps frame counts within an int: 1e7 s at 60 frames a second is 6e8.
        if (!number || !(std::abs(*number) < 1e7f)) Refuse("\"{}\" is not a number", word);
        return *number;
    }

    Vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }

private:
    std::string_view _rest;
};

// The folder and the clock are settled before `Prepare`, so that nothing in the launch sees the
// default folder or the real time. The screen gets its size before the first command can start the
// game.
Driver::Driver(Options options) {
    if (options.launch.dataFolder.empty()) options.launch.dataFolder = _ownFolder.emplace().path();
    Time::UseOwnClock(START_OF_RUN);
    pumvale::Launch::Prepare(options.launch);
    ResizeScreen(options.size);
}

// Stops the game while the painter and the temporary folder still exist, as members are destroyed
// after this body. It does so even if no command ever came, since the constructor has prepared the
// launch.
Driver::~Driver() {
    if (!_hasQuit) pumvale::Launch::Stop();
}

Json Driver::Run(std::string_view line) {
    Json results;
    bool ok = true;
    try {
        if (_hasQuit) Refuse("the game has quit");
        // The flag is set before `Start` is called, so a start that throws is reported once and
        // not tried again by the next command.
        if (!std::exchange(_hasStarted, true)) pumvale::Launch::Start();
        Words words(line);
        results = Carry(words);
    } catch (const std::exception& refusal) {
        ok = false;
        results = Result("error", refusal.what());
    }

    // Rounded to milliseconds: 1 frame gives 0.017, 100 frames give 1.667.
    const double seconds = std::round(1000.0 * framesRun() / FRAMES_PER_SECOND) / 1000;
    Json answer = Json::Members{{"ok", ok}, {"t", seconds}, {"errors", Log::errorCount()}};
    // Commands that only act return an empty Json, which adds nothing to the answer.
    if (results.IsObject())
        for (const auto& [name, value] : results.AsObject()) answer.Set(name, value);
    return answer;
}

Json Driver::Carry(Words& words) {
    const std::string_view command = words.Next();
    if (command == "windows") return Result("windows", ToJson(ShownWindows()));
    if (command == "look") return Look(WidgetAt(words.Next()));
    if (command == "find") return Result("objects", ObjectsWith(words.Next()));
    if (command == "pref") return Result("value", StoredValue(words.Next()));
    if (command == "state") return GameState();
    // At least one frame, because the spread of the measured times cannot be taken of an empty
    // list.
    if (command == "bench") return Bench(painter(), std::max(1, static_cast<int>(words.Number())));
    if (command == "crowd") return Result("customers", SetCrowd(static_cast<int>(words.Number())));
    if (command == "shot") {
        painter().Draw();
        painter().renderer.Capture().SavePng(words.Next());
        return Json::Members{{"missingGlyphs", ui::Stage::missingGlyphs()}, {"overflowing", OverflowingTexts()}};
    }

    if (command == "wait") {
        RunFrames(FramesIn(words.Number()));
    } else if (command == "until") {
        const std::string_view window = words.Next();
        // The limit may be left out, and is then 30 s.
        Until(window, words.Number(DEFAULT_PATIENCE));
    } else if (command == "press") {
        Press(WidgetAt(words.Next()));
    } else if (command == "release") {
        Lift();
    } else if (command == "tap") {
        // The finger is down for two frames, one within `Press` and one here, and the lift takes a
        // third.
        Press(WidgetAt(words.Next()));
        RunFrames(1);
        Lift();
    } else if (command == "touch") {
        // The point is given in fractions of the screen: 0.5 0.5 on 540 by 960 is the pixel 270,
        // 480. With the finger already down this drags it there.
        TouchAt(words.Point() * Vec2(Screen::size()));
    } else if (command == "scroll") {
        ScrollIntoView(WidgetAt(words.Next()));
    } else if (command == "walk") {
        const Vec2 point = words.Point();
        Walk(point, words.Number(DEFAULT_WALK_SECONDS));
    } else if (command == "escape") {
        Input::PressEscape();
        RunFrames(1);
    } else if (command == "pause" || command == "resume") {
        Application::SetPaused(PauseReason::Background, command == "pause");
        RunFrames(1);
    } else if (command == "quit") {
        // Set before the game is stopped, so that the destructor does not stop it a second time,
        // even if `Stop` throws.
        _hasQuit = true;
        pumvale::Launch::Stop();
    } else {
        Refuse("unknown command \"{}\"", command);
    }
    return {};
}

// Made on first use, so a run that neither takes a shot nor measures sets up no renderer. It takes
// the screen size of that moment.
FramePainter& Driver::painter() {
    if (!_painter) _painter = std::make_unique<FramePainter>(Display::Options{.size = Screen::size(), .offscreen = true});
    return *_painter;
}

} // namespace playtest
