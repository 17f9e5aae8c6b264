/*
 * Shows one member of staff with a row for moving and a row for working, and raises either ability
 * after a payment or enough videos. Both rows share one path: move() or work() gathers an Ability,
 * ShowRow displays it, and Advance changes it when the row's button calls back. Init must run
 * first, since everything else reads _npc. A level gained ends in ShowLevelUp, which closes the HR
 * window.
 */
#include "ui/game/UIStaffItemsCom.h"

#include "core/state/GameManager.h"
#include "core/text/GameText.h"
#include "foundation/ui/WindowManager.h"
#include "management/guide/GuideCamProbe.h"
#include "management/guide/GuideManager.h"
#include "management/staff/NpcBase.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/WindowId.h"

namespace pumvale::UI::Game {

/// One of the two things that a member of staff can get better at.
struct UIStaffItemsCom::Ability {
    // A reference into the NPC's own record, as is videosWatched, so Advance changes that record
    // even through a const Ability.
    int& level;
    int& videosWatched;
    /// By level: the value, the price, and the videos needed.
    const std::vector<engine::Vec3>& table;
    int analyticsType;

    // Levels count from 0: with 5 entries, level 4 is the last, as 4 + 1 >= 5.
    bool isAtMax() const { return level + 1 >= std::ssize(table); }
    // The price stands in the entry of the level to be reached, so level 2 reads entry 3. At the
    // highest level, at() throws std::out_of_range.
    int price() const { return static_cast<int>(table.at(level + 1).y); }
    int videosNeeded() const { return static_cast<int>(table.at(level + 1).z); }
};

UIStaffItemsCom::Ability UIStaffItemsCom::move() const {
    NpcInfo& info = _npc->hiredInfo();
    return {info.moveLevel, info.moveAD, _npc->conductorData().arrMoveSpeed, 0};
}

UIStaffItemsCom::Ability UIStaffItemsCom::work() const {
    NpcInfo& info = _npc->hiredInfo();
    // Adding one to the staff type keeps type 0 of working apart from the 0 that move() reports.
    return {info.workLevel, info.workAD, _npc->conductorData().arrWorkEfficiency, static_cast<int>(_npc->staffType()) + 1};
}

void UIStaffItemsCom::Init(NpcBase& npc) {
    _npc = npc;
    ctrlType->SetPage(static_cast<int>(npc.staffType()));
    comStaffIcon->ctrlSkin->SetPage(npc.conductorData().iconIdx);
    comStaffIcon->txtName->SetText(GameText::_(npc.conductorData().npcName));
    UpdateStaffMoveItem();
    UpdateStaffWorkItem();
}

void UIStaffItemsCom::UpdateStaffMoveItem() {
    ShowRow(*comStaffMove, move(), &UIStaffItemsCom::OnStaffMoveLvUp);
}

void UIStaffItemsCom::UpdateStaffWorkItem() {
    ShowRow(*comStaffWork, work(), &UIStaffItemsCom::OnStaffWorkLvUp);
}

void UIStaffItemsCom::ShowRow(UIStaffAttributesCom& row, const Ability& ability, void (UIStaffItemsCom::*onLvUp)(bool)) {
    row.ctrlState->SetPage(ability.isAtMax() ? "max" : "normal");
    row.txtLv->SetVar("level", ability.level + 1);
    // At the highest level there is no next entry to read a price from, so the button is left
    // alone.
    if (!ability.isAtMax()) row.btnLvUp->Init(ability.price(), ability.videosWatched, ability.videosNeeded(), {this, onLvUp});
}

void UIStaffItemsCom::OnStaffMoveLvUp(bool isAD) {
    if (Advance(move(), isAD)) ShowLevelUp();
}

void UIStaffItemsCom::OnStaffWorkLvUp(bool isAD) {
    if (!Advance(work(), isAD)) return;
    // Working alone informs the NPC of its new level; moving has no such call.
    _npc->WorkLevelUp();
    ShowLevelUp();
}

bool UIStaffItemsCom::Advance(const Ability& ability, bool isAD) {
    constexpr int BY_MONEY = 1, BY_VIDEO = 2;
    UIBtnStaffLevelUp::UpdateAllBtnAdState();
    // A payment skips the count altogether. With 3 videos needed and 1 watched, the next video
    // makes 2 and returns false, and the one after makes 3 and raises the level.
    const bool isReached = !isAD || ++ability.videosWatched >= ability.videosNeeded();
    if (isReached) {
        if (isAD) ability.videosWatched = 0; // A payment leaves the videos counted towards the attribute.
        ++ability.level;
        // The level has already grown here, so adding one gives the number that txtLv shows for
        // it.
        AnalysticsUtil::CollectNPCLevelUp(_npc->hiredInfo().npcId, ability.analyticsType, ability.level + 1, isAD ? BY_VIDEO : BY_MONEY);
    }
    // Saved even when the level isn't reached, so that a partial count of videos is kept.
    GameManager::inst()->SaveNpcInfo();
    return isReached;
}

void UIStaffItemsCom::ShowLevelUp() {
    _npc->StopMove();
    GuideManager::inst()->probeCamGuide()->DoGuideNpc(*_npc);
    WindowManager::Close(WindowId::HR);
}

} // namespace pumvale::UI::Game
