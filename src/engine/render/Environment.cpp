/*
 * Chooses the lighting in force by a counter that grows with each enabling: the running
 * environment with the highest number wins, so the choice does not depend on the order in which
 * they are visited.
 */
#include "engine/render/Environment.h"

#include "engine/base/Fields.h"

namespace engine {

Lighting& Environment::Current() {
    static Lighting fallback;
    Environment* latest = nullptr;
    ForEachRunning([&](Environment& environment) {
        if (!latest || environment._enableOrder > latest->_enableOrder) latest = &environment;
    });
    // The fallback is one static object, so what a caller changes in it stays changed.
    return latest ? *latest : fallback;
}

void Environment::Describe(Fields& field) {
    field("sun", sun);
    field("shadowDistance", shadowDistance);
    field("fog", fog);
    field("fogColor", fogColor);
    field("fogStart", fogStart);
    field("fogEnd", fogEnd);
    field.Check(sun.y > 0, "the sun must stand above the horizon");
    field.Check(fogEnd > fogStart, "fogEnd must lie beyond fogStart");
}

void Environment::OnEnable() {
    static int enableCount = 0;
    _enableOrder = ++enableCount;
}

} // namespace engine
