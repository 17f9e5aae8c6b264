/*
 * Keeps the selected state and mirrors it in a controller, if there is one.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/ui/motion/Controller.h"

namespace engine::ui {

void Button::SetSelected(bool selected) {
    _selected = selected;
    if (Controller* look = GetController("selected")) look->SetPage(selected ? 1 : 0);
}

} // namespace engine::ui
