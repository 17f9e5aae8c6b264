#pragma once

#include "engine/app/Frame.h"

#include <cmath>

namespace test {

inline void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::RunFrame(1.0f / 60);
}

inline void RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

} // namespace test
