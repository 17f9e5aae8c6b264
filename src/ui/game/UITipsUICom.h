#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale {
enum class HandItemType;
}

namespace pumvale::UI::Game {

/// A notice on the management HUD: a stand needs drinks or towels.
class UITipsUICom final : public ui::Binding<UITipsUICom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlf3gb66";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};
    ui::Child<ui::Transition> tlHide{this, "tlHide"};

    void Show(HandItemType handItemType);
    /// Shrinks away, and then disposes itself.
    void Hide();
    void Move(float newX);
    bool EqualTo(HandItemType itemType) const { return _itemType == itemType; }

private:
    HandItemType _itemType{};
    engine::Ref<engine::Tween> _tlMove;
};

} // namespace pumvale::UI::Game
