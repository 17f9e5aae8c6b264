/*
 * Turns a value and its maximum into a part from 0 to 1 and shows it on the bar found among its
 * children.
 */
#include "engine/ui/widgets/ProgressBar.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"

namespace engine::ui {

void ProgressBar::SetValue(float value) {
    Kill(_tween);
    _value = value;
    Refresh();
}

void ProgressBar::SetMax(float max) {
    _max = max;
    Refresh();
}

Tween& ProgressBar::TweenValue(float to, float seconds) {
    Kill(_tween);
    // The steps write the field directly, as SetValue would kill the tween that runs them.
    _tween = tween::Value(*this, _value, to, seconds, [this](float value) {
        _value = value;
        Refresh();
    });
    return _tween->SetEase(Ease::Linear);
}

void ProgressBar::OnChildrenBuilt() {
    _bar = GetChild("bar");
    if (_bar) _fullWidth = _bar->length(0);
    Refresh();
}

void ProgressBar::Refresh() {
    if (!_bar) return;
    // 30 of 120 gives 0.25; a maximum of 0 or less gives an empty bar.
    const float part = _max > 0 ? Clamp01(_value / _max) : 0;
    if (auto* image = _bar.As<Image>(); image && image->fill() != Fill::None)
        image->SetFillAmount(part);
    else
        _bar->SetLength(0, {_fullWidth.fixed * part, _fullWidth.share * part});
}

} // namespace engine::ui
