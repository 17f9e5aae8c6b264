#pragma once

#include "app/launch/Launch.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/storage/TempFolder.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class FramePainter;
}

namespace playtest {

struct Options {
    /// Without a data folder the driver uses a fresh one of its own.
    pumvale::LaunchOptions launch;
    engine::IVec2 size{540, 960};
};

/// Runs the real game with no window and a clock of its own, and plays it through real touches; docs/playtesting.md has the commands.
/// The game starts with the first command, so the store and the data folder can be prepared until then. There is one to a process.
class Driver {
public:
    explicit Driver(Options options);
    ~Driver();

    /// Carries out one command. The answer has `ok`, `t` and `errors`, and then the results or `error`.
    engine::Json Run(std::string_view line);
    bool hasQuit() const { return _hasQuit; }

private:
    class Words;

    engine::Json Carry(Words& words);
    engine::FramePainter& painter();

    std::optional<engine::TempFolder> _ownFolder;
    std::unique_ptr<engine::FramePainter> _painter;
    bool _hasStarted = false;
    bool _hasQuit = false;
};

} // namespace playtest
