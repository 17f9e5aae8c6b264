#pragma once

#include "engine/animation/AnimatorController.h"

namespace engine {

class DataReader;

/// From the form that docs/rendering.md describes. Throws `DataError`.
AnimatorController ReadController(const DataReader& data);

} // namespace engine
