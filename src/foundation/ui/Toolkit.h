#pragma once

#include "engine/ui/Ui.h"

namespace pumvale {
namespace ui = engine::ui;
} // namespace pumvale
