/*
 * All draws come from one generator, so the same seed and the same order of calls give the same
 * numbers.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's numbers but not its distributions', so those are written out here.
std::mt19937 generator;

// Draws from the enclosing square or cube until a point falls inside, which keeps the spread even
// but uses a varying number of draws.
template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Random::Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

} // namespace

void Random::Seed(std::uint32_t seed) {
    generator.seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits, since the span of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales a 32-bit draw to the span: for 0 to 6, a draw of 2^31 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(generator() * count >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // 24 bits fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(generator() >> 8) / (1 << 24);
}

Vec2 Random::InsideUnitCircle() {
    return InsideUnitBall<Vec2>();
}

Vec3 Random::InsideUnitSphere() {
    return InsideUnitBall<Vec3>();
}

} // namespace engine
