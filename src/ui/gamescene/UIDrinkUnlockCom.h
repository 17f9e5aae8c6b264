#pragma once

#include "ui/gamescene/PadLabel.h"

namespace pumvale::UI::GameScene {

/// The label of a pad that unlocks a stand.
class UIDrinkUnlockCom final : public ui::Binding<UIDrinkUnlockCom, PadLabel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bnqwkz";
};

} // namespace pumvale::UI::GameScene
