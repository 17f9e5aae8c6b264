/*
 * Returns a bottle to the pool of drinks when it is recycled.
 */
#include "core/character/items/WaterBottle.h"

#include "foundation/pool/ObjectPoolerTags.h"

namespace pumvale {

void WaterBottle::Recycle() {
    ReturnToPool(ObjectPoolerTags::DRINK);
}

} // namespace pumvale
