/*
 * Reports each entering collider tagged Car to the race manager as the RaceAiBase above it;
 * finding none gives null, which stands for the player.
 */
#include "core/race/RaceEndTrigger.h"

#include "core/race/RaceManager.h"
#include "core/race/runners/RaceAiBase.h"
#include "engine/physics/Collider.h"
#include "foundation/base/QuonTags.h"

namespace pumvale {

void RaceEndTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() == QuonTags::Car) RaceManager::inst()->CrossLine(other.object().GetComponentInParent<RaceAiBase>());
}

} // namespace pumvale
