#pragma once

// All that a screen's source usually needs of the toolkit.
#include "engine/tween/Tween.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Timers.h"
#include "engine/ui/package/Binding.h"
#include "engine/ui/touch/Scroller.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Graph.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/List.h"
#include "engine/ui/widgets/Loader.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/window/Root.h"
#include "engine/ui/window/Window.h"
