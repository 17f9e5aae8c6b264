#pragma once

#include "stress/Mode.h"

#include <functional>

namespace stress {

/// Writes all that the store holds and ends the game at once with SIGKILL. It is handed what the store holds, which is then what the
/// save must hold after the kill.
using Kill = std::function<void(const Save& held)>;

/// Runs `play` in a process of its own, which it ends with the kill that it is given, and returns what it handed to the kill. Throws
/// when the game ends otherwise.
Save KillAfter(const std::function<void(const Kill& kill)>& play);

} // namespace stress
