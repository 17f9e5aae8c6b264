/*
 * Registers the debug panel and its opening button with the UI factory.
 */
#include "ui/gm/GMBinder.h"

#include "ui/gm/UIGMFrame.h"
#include "ui/gm/UIOpenGMWindowBtn.h"

namespace pumvale::UI::GM {

void GMBinder::BindAll() {
    ui::Factory::Bind<UIGMFrame, UIOpenGMWindowBtn>();
}

} // namespace pumvale::UI::GM
