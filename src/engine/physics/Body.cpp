/*
 * Moves the object by its velocity times the fixed step, so velocity is in world units a second.
 */
#include "engine/physics/Body.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"

namespace engine {

void Body::Describe(Fields& field) {
    field("velocity", velocity);
    field("isKinematic", isKinematic);
}

void Body::OnFixedUpdate() {
    if (!isKinematic) transform().Translate(velocity * Time::FIXED_DELTA);
}

} // namespace engine
