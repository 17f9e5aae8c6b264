#pragma once

#include "engine/base/Math.h"

namespace engine::ui {
class Loader;
}

namespace pumvale::GLoaderBaseHitTest {

/// Whether a global point lies on a pixel of the loader's picture that is not transparent black.
bool HitTest(const engine::ui::Loader* loader, engine::Vec2 posGlobal);

} // namespace pumvale::GLoaderBaseHitTest
