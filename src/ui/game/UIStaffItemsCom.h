#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIStaffAttributesCom.h"
#include "ui/game/UIStaffIcon.h"

namespace pumvale {
class NpcBase;
}

namespace pumvale::UI::Game {

/// One member of staff in the list.
class UIStaffItemsCom final : public ui::Binding<UIStaffItemsCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxllg6a6u";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<UIStaffIcon> comStaffIcon{this, "comStaffIcon"};
    ui::Child<UIStaffAttributesCom> comStaffMove{this, "comStaffMove"};
    ui::Child<UIStaffAttributesCom> comStaffWork{this, "comStaffWork"};

    void Init(NpcBase& npc);
    void UpdateStaffMoveItem();
    void UpdateStaffWorkItem();
    /// After a payment, or after each video.
    void OnStaffMoveLvUp(bool isAD);
    void OnStaffWorkLvUp(bool isAD);

private:
    struct Ability;

    Ability move() const;
    Ability work() const;
    void ShowRow(UIStaffAttributesCom& row, const Ability& ability, void (UIStaffItemsCom::*onLvUp)(bool));
    /// Tells whether the next level was reached.
    bool Advance(const Ability& ability, bool isAD);
    void ShowLevelUp();

    engine::Ref<NpcBase> _npc;
};

} // namespace pumvale::UI::Game
