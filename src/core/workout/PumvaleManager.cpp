/*
 * Turns bought decorations into visible objects and training bonuses, and works out the money for
 * a tick. `OnStart` builds the index of decorations by type, which `Init` and `DecorateItemUnLock`
 * rely on. `Init` replays the bought rows to rebuild the bonus totals, and a purchase later adds
 * its single row in the same way. Some bonuses are pushed to the avatar at once, while the money
 * bonus is kept here and applied when the amount is read.
 */
#include "core/workout/PumvaleManager.h"

#include "core/config/PrefsDef.h"
#include "core/state/AdGlobalBuffer.h"
#include "core/state/Amount.h"
#include "core/state/GameManager.h"
#include "core/state/SavedProgress.h"
#include "core/tables/GameDataManager.h"
#include "core/workout/DecorateItem.h"
#include "core/workout/FitnessPlayer.h"
#include "core/workout/FitnessRides.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "foundation/base/MsgType.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/hud/PumvaleFrameWindow.h"

namespace pumvale {

using engine::Settings;

namespace {

/// One object serves all three ride skins, and one all three floors.
DecorateType ServedBy(DecorateType type) {
    // Both the index lookup and the bonus switch go through this mapping, so the shared object
    // must carry the first type of its group.
    if (type == DecorateType::RidesSkin2 || type == DecorateType::RidesSkin3) return DecorateType::RidesSkin1;
    if (type == DecorateType::Ground2 || type == DecorateType::Ground3) return DecorateType::Ground1;
    return type;
}

const DecorateValueData& Row(int idx) {
    return GameDataManager::Inst().GetDecorateValueData(idx);
}

} // namespace

void PumvaleManager::Describe(engine::Fields& field) {
    field.Required("arrDecorateItem", _arrDecorateItem);
    field.Required("curFitnessRides", _curFitnessRides);
}

void PumvaleManager::OnStart() {
    _aceProps = ToAmount(Settings::GetInt(PrefsDef::ACE_PROPS));
    // If two decorations have the same type, the first stays in the index and the second is
    // reported.
    for (const auto& item : _arrDecorateItem)
        if (!_dictDecorateItem.emplace(item->decorateType(), item).second)
            engine::Log::Error("@PumvaleManager second decoration of type {}", engine::EnumName(item->decorateType()));
}

DecorateItem& PumvaleManager::ItemOf(DecorateType type) const {
    const auto found = _dictDecorateItem.find(ServedBy(type));
    if (found == _dictDecorateItem.end())
        throw engine::DataError(fmt::format("{} has no decoration of type {}", object().Path(), static_cast<int>(type)));
    return *found->second;
}

void PumvaleManager::Init() {
    FitnessPlayer::inst()->ChangeFitnessRides(*_curFitnessRides);
    // Called directly once, because the subscription below brings just later upgrades.
    UpdateFitnessMoney(BtnType::Money);
    MsgType::BUTTON_LV_UP += {this, &PumvaleManager::UpdateFitnessMoney};

    // The saved value is the index of the last bought row, so 2 means that rows 0 to 2 are bought.
    const int bought = SavedProgress::decorateItemIdx() + 1;
    // Unbought rows go first: where rows share an object, a bought one then has the last word on
    // whether it shows.
    for (int idx = bought; idx < SavedProgress::DECORATION_COUNT; ++idx) ItemOf(Row(idx).decorateType).Init(false);
    for (int idx = 0; idx < bought; ++idx) {
        ItemOf(Row(idx).decorateType).Init(true);
        // Adds the bonus without the purchase animation.
        UpdateDecorateValue(Row(idx));
    }
}

void PumvaleManager::DecorateItemUnLock(int idx) {
    Settings::SetInt(PrefsDef::DECORATEITEM_IDX, idx);
    // An index past the last decoration has no row; it is still saved, announced and reported.
    if (idx < SavedProgress::DECORATION_COUNT) {
        const DecorateValueData& row = Row(idx);
        UpdateDecorateValue(row);
        // The window may not exist, so it is checked before use.
        const auto hud = PumvaleFrameWindow::Inst();
        if (hud && ServedBy(row.decorateType) == DecorateType::RidesSkin1) hud->ChangeRides();
        ItemOf(row.decorateType).UnLockAnim();
    }
    MsgType::RIDE_SELECT(idx + 1);
    AnalysticsUtil::Build(idx + 1);
}

// The avatar's values are multiplied by the running total, so that a second bonus of a kind compounds the first.
void PumvaleManager::UpdateDecorateValue(const DecorateValueData& row) {
    // Rows hold percentages: 10 becomes 0.1.
    const float bonus = row.value / 100;
    FitnessPlayer& player = *FitnessPlayer::inst();
    switch (ServedBy(row.decorateType)) {
    case DecorateType::RidesSkin1:
        _fitnessSpeedAddition += bonus;
        // Starting from a total of 1, two rows of 10 apply 1.1 and then 1.2, so the speeds end at
        // 1.32 times their base.
        player.FitnessSpeedUp(_fitnessSpeedAddition);
        break;
    case DecorateType::Ground1:
    // Nothing is pushed here, as `fitnessMoney()` reads the total on each call.
    case DecorateType::Wardrobe: _moneyAddition += bonus; break;
    case DecorateType::TowelRack:
        _ftgDropSpeedAddition += bonus;
        player.AddTowel();
        break;
    case DecorateType::TableAndWater:
        _fatigueValueAddition += bonus;
        player.FatigueValueUp(_fatigueValueAddition);
        break;
    case DecorateType::DumbbellRack:
        _raceSpeedAddition += bonus;
        // The window may be absent while saved rows are replayed; the total is kept either way.
        if (const auto hud = PumvaleFrameWindow::Inst()) hud->UpDatePlayerPower();
        break;
    default: break;
    }
}

void PumvaleManager::ChangeFitnessRides(FitnessRides& rides) {
    _curFitnessRides = rides;
    FitnessPlayer::inst()->ChangeFitnessRides(rides);
    Settings::SetInt(PrefsDef::LAST_FITNESS_RIDES_ID, rides.idx());
}

void PumvaleManager::UpdateFitnessMoney(BtnType type) {
    // Upgrades of other buttons leave the base amount as it is.
    if (type == BtnType::Money) _fitnessMoney = GameManager::inst()->GetMoneyBtnData().money;
}

int PumvaleManager::fitnessMoney() const {
    // With a money total of 1.2, a base of 50 and a profit rate of 1, a tick is worth 1.2 * 50 * 2
    // = 120.
    return ToAmount(_moneyAddition * static_cast<float>(_fitnessMoney) * (1 + AdGlobalBuffer::GlobalProfit()));
}

void PumvaleManager::AddAceProps(int delta) {
    _aceProps = AmountSum(_aceProps, delta);
    // Saves the new total, not the change, so `OnStart` can take it over directly.
    Settings::SetInt(PrefsDef::ACE_PROPS, _aceProps);
}

} // namespace pumvale
