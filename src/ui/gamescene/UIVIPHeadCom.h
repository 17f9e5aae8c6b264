#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GameScene {

/// The badge over a VIP.
class UIVIPHeadCom final : public ui::Binding<UIVIPHeadCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bu4h112";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
};

} // namespace pumvale::UI::GameScene
