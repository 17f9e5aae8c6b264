/*
 * Takes a customer through an injury and its cure, and passes quarrel poses on to its look.
 * CanHurt starts the injury and OnCure ends it; between them `_isHurt` is set and the behaviour
 * tree is off. OnCure also calls DelayCustomerHurt on the manager.
 */
#include "core/character/CustomerActor.h"
#include "core/effects/EmojiPlayer.h"
#include "engine/ai/tree/BehaviourTree.h"
#include "engine/base/Time.h"
#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"
#include "management/facilities/Facilities.h"
#include "management/jobs/CustomerSpots.h"
#include "management/money/MoneyItem.h"
#include "management/money/MoneyMatrix.h"

namespace pumvale {

namespace {

constexpr float SAFE_SECONDS = 3;
constexpr float SAFE_NEAR_EXIT = 30;
constexpr float SAFE_NEAR_FACILITY = 5;

/// Where the two notes of thanks land, from the customer.
constexpr engine::Vec3 THANKS_OFFSETS[] = {{-2, 0, 0.3f}, {-2, 0, -0.3f}};
constexpr float THANKS_SECONDS = 0.5f;
constexpr float JOY_SECONDS = 1.5f;

} // namespace

void Customer::DelayHurt() {
    _canHurtTimer = engine::Time::real() + SAFE_SECONDS;
}

// More than a query: when it returns true, the customer is already hurt. A false result changes
// nothing, and a distance equal to the limit still protects, such as exactly 5 units from the
// wanted facility.
bool Customer::CanHurt() {
    const auto isNear = [&](const engine::Component& other, float range) {
        return glm::distance(transform().position(), other.transform().position()) <= range;
    };
    if (_isEnjoyRides || _isHurt || engine::Time::real() < _canHurtTimer) return false;
    if (_hasLeavedGym && isNear(*CustomerManager::inst(), SAFE_NEAR_EXIT)) return false;
    if (_facilitiesDesired && isNear(*_facilitiesDesired, SAFE_NEAR_FACILITY)) return false;

    _btAI->SetEnabled(false);
    _isHurt = true;
    LeaveQueue();
    // With its queue place and its goal both given up, nothing is left to resume when OnCure turns
    // the tree on again.
    _facilitiesDesired = nullptr;
    _outlook->StopLoopAnim();
    _outlook->OnHurt(true);
    _cureCheck->OnHurt();
    return true;
}

void Customer::OnCure() {
    const engine::Vec3 position = transform().position();
    EmojiPlayer::inst()->PlayHeal(position);
    EmojiPlayer::inst()->PlayFollowJoyRdm(*_emojiTf);
    _outlook->OnHurt(false);
    _outlook->StartLoopAnim();
    _isHurt = false;
    _btAI->SetEnabled(true);

    for (const engine::Vec3 offset : THANKS_OFFSETS) {
        const engine::Vec3 to = position + offset;
        MoneyItem::Pop(position).DoJump2(to, MoneyItem::MONEY_VALUE, false, THANKS_SECONDS, MoneyMatrix::Nearest(to));
    }
    CustomerManager::inst()->DelayCustomerHurt();
    CallAfter(JOY_SECONDS, {this, &Customer::DetachEmoji});
}

void Customer::DetachEmoji() {
    // Walks a copy, because SetParent changes the list of children during the loop.
    for (engine::SceneObject* emoji : std::vector(_emojiTf->children())) emoji->SetParent(nullptr);
}

void Customer::OnArgue(bool isArgue, int argueAnimIdx) {
    _outlook->OnArgue(isArgue, argueAnimIdx);
}

} // namespace pumvale
