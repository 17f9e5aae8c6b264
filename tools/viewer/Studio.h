#pragma once

#include "viewer/Options.h"

namespace viewer {

/// Fills the scene with the chosen resources and, unless they bring their own, a floor and a camera. Throws for what cannot be loaded.
void SetUpStudio(const Options& options);

} // namespace viewer
