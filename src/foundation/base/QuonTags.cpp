/*
 * Describes the tag as a field and copies it to the object on waking; later changes to `quonTag`
 * do not reach the object.
 */
#include "foundation/base/QuonTags.h"

#include "engine/base/Fields.h"

namespace pumvale {

void QuonTagger::Describe(engine::Fields& field) {
    field("quonTag", quonTag);
}

void QuonTagger::OnWake() {
    object().tag = quonTag;
}

} // namespace pumvale
