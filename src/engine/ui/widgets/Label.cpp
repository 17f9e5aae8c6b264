/*
 * Passes text and icon through to the children "title" and "icon"; where a child is absent,
 * reading gives an empty string and setting does nothing.
 */
#include "engine/ui/widgets/Label.h"

#include "engine/ui/widgets/Image.h"

namespace engine::ui {

std::string Label::text() const {
    const Widget* title = GetChild("title");
    return title ? title->text() : std::string();
}

void Label::SetText(std::string_view text) {
    if (Widget* title = GetChild("title")) title->SetText(text);
}

std::string Label::icon() const {
    // An "icon" child that is not an Image counts as absent.
    const auto* image = dynamic_cast<Image*>(GetChild("icon"));
    return image ? image->src() : std::string();
}

void Label::SetIcon(std::string_view picture) {
    if (auto* image = dynamic_cast<Image*>(GetChild("icon"))) image->SetSrc(picture);
}

} // namespace engine::ui
