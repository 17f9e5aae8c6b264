#pragma once

#include "engine/base/Json.h"

#include <string_view>

namespace engine {
class FramePainter;
}

// What the driver can tell of the game without touching it.
namespace playtest {

/// No part of `GameState`, which must be the same in every run.
long ResidentMegabytes();

engine::Json GameState();
engine::Json ObjectsWith(std::string_view componentType);
engine::Json StoredValue(std::string_view key);
/// The texts on screen that do not fit their boxes.
engine::Json OverflowingTexts();
/// Runs and draws frames, waiting for each to finish.
engine::Json Bench(engine::FramePainter& painter, int frames);

} // namespace playtest
