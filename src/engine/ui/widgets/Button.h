#pragma once

#include "engine/ui/widgets/Label.h"

namespace engine::ui {

/// A label that squashes and clicks. Being selected shows page 1 of its controller "selected".
class Button : public Label {
public:
    Button() { SetSquashes(true); }

    bool selected() const { return _selected; }
    void SetSelected(bool selected);

private:
    bool _selected = false;
};

} // namespace engine::ui
