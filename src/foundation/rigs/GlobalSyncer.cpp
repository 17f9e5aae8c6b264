/*
 * Each late update puts this object where its target is, unless the target is unset or inactive.
 */
#include "foundation/rigs/GlobalSyncer.h"

#include "engine/base/Fields.h"
#include "foundation/extend/QuonTransformExt.h"

namespace pumvale {

void GlobalSyncer::Describe(engine::Fields& field) {
    field("_tgtAlign2", _tgtAlign2);
    field("_ignoreScale", _ignoreScale);
}

void GlobalSyncer::OnLateUpdate() {
    if (!_tgtAlign2 || !_tgtAlign2->activeInHierarchy()) return;
    // Only the local scale is copied; differences between the parents' scales remain.
    if (!_ignoreScale) transform().SetLocalScale(_tgtAlign2->localScale());
    QuonTransformExt::SyncGlobalPosAndFacing(transform(), *_tgtAlign2);
}

} // namespace pumvale
