#pragma once

#include "core/character/CharacterTypes.h"
#include "engine/scene/SceneObject.h"

// What waits for the player: the tutorial points at it while there is not enough money for its next step.
namespace pumvale::Chores {

/// Where the player's load is to go or, with empty hands, the shelf for a sold-out stand that no porter serves; else null.
engine::SceneObject* NextStopForGoods();
/// A porter carries such items, awake or not.
bool HasPorterFor(HandItemType itemType);
/// Null when all are awake.
engine::SceneObject* SleepingStaff();
/// The nearest seat at which a VIP waits, or job that no staff member is on the way to; null when there is none.
engine::SceneObject* NearestJob(engine::Vec3 from);
/// A machine is free, and there is no ticket man to fill it.
bool IsDeskUnattended();
/// Null when all are empty.
engine::SceneObject* BiggestPile();

} // namespace pumvale::Chores
