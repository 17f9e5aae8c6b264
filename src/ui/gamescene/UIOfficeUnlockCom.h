#pragma once

#include "ui/gamescene/PadLabel.h"

namespace pumvale::UI::GameScene {

/// The label of a pad that unlocks the office.
class UIOfficeUnlockCom final : public ui::Binding<UIOfficeUnlockCom, PadLabel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7blg6a1s";
};

} // namespace pumvale::UI::GameScene
