/*
 * Declares the debug button and publishes the built one through a static reference.
 */
#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GM {

/// The button of the debug panel.
class UIOpenGMWindowBtn final : public ui::Binding<UIOpenGMWindowBtn, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://dam48tkbo66b4";

    ui::Child<ui::Text> txtgm{this, "txtgm"};

    // Empty until a button has been constructed; constructing another replaces it.
    static inline engine::Ref<UIOpenGMWindowBtn> inst;

    void DisplayUI(bool isShow) { SetVisible(isShow); }

protected:
    void ConstructFromXML() override { inst = this; }
};

} // namespace pumvale::UI::GM
