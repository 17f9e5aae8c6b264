#pragma once

#include "engine/ui/widgets/Panel.h"

namespace engine::ui {

/// A component whose text is that of its child "title", and whose icon is the picture of its child "icon".
class Label : public Panel {
public:
    std::string text() const override;
    void SetText(std::string_view text) override;

    std::string icon() const;
    void SetIcon(std::string_view picture);
};

} // namespace engine::ui
