#pragma once

#include "bots/gym/GymPlayer.h"
#include "engine/base/Ref.h"

#include <map>
#include <vector>

namespace engine {
class SceneObject;
}

namespace pumvale {
class PlayerGuidePointer;
class SlotBase;
} // namespace pumvale

namespace bots {

/// Decides what the player does next. During the tutorial it only goes where the arrow points; after that it keeps the gym running,
/// collects the money and buys whatever is cheapest.
class GymBot {
public:
    /// Call it once the game has started.
    explicit GymBot(GymPlayer& player);

    /// Does one small thing.
    void Act();
    /// The slots that have been bought, in the scene's order.
    std::vector<int> UnlockedSlots() const;
    bool isEverythingOpen() const { return UnlockedSlots().size() == _slots.size(); }

private:
    // Each of these tells whether it found something to do.
    bool FollowArrow();
    bool Buy();
    bool TrainStaff();
    /// Goes to what has waited longest of all that wait for the player: a VIP at a machine, a hurt customer, a quarrel, and customers
    /// at a stand that only the player fills.
    bool HelpWhoWaitsLongest();
    bool DoChore();
    bool WorkAt(const engine::SceneObject* place);
    bool Collect(int leastValue);

    const pumvale::SlotBase* CheapestSlot() const;
    void Visit(const engine::SceneObject& place);

    GymPlayer& _player;
    std::vector<engine::Ref<pumvale::SlotBase>> _slots;
    engine::Ref<pumvale::PlayerGuidePointer> _pointer;
    engine::Ref<engine::SceneObject> _desk, _office;
    /// When each of those that wait for the player was first seen waiting.
    std::map<engine::Handle, double> _waitingSince;
};

} // namespace bots
