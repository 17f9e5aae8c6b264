#pragma once

#include "engine/ui/widgets/Label.h"

namespace engine::ui {

/// Shows a value with its child "bar": an image with a fill is filled, anything else is narrowed from its full width.
class ProgressBar : public Label {
public:
    float value() const { return _value; }
    void SetValue(float value);
    float max() const { return _max; }
    void SetMax(float max);

    /// Linear unless an ease is set. It ends early when the value is set or tweened again.
    Tween& TweenValue(float to, float seconds);

protected:
    void OnChildrenBuilt() override;

private:
    void Refresh();

    Ref<Widget> _bar;
    Ref<Tween> _tween;
    Length _fullWidth;
    float _value = 0;
    float _max = 100;
};

} // namespace engine::ui
