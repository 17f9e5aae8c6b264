#pragma once

#include "engine/base/Color.h"
#include "engine/ui/widgets/Widget.h"

namespace engine::ui {

class Picture;

/// Where a partly filled image grows from. The radial ones start at twelve o'clock.
enum class Fill { None, Left, Right, Top, Bottom, Clockwise, Anticlockwise };
enum class Flip { None, X, Y, XY };

/// A picture stretched over the widget, by its nine slices if it has them.
class Image : public Widget {
public:
    /// The picture's name in the widget's package, or its address; empty for none. Setting an unknown one throws.
    const std::string& src() const { return _src; }
    void SetSrc(std::string_view src);
    Picture* picture() const { return _picture.get(); }

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Adds light in place of covering.
    bool additive() const { return _additive; }
    void SetAdditive(bool additive) { _additive = additive; }
    Flip flip() const { return _flip; }
    void SetFlip(Flip flip) { _flip = flip; }

    Fill fill() const { return _fill; }
    void SetFill(Fill fill) { _fill = fill; }
    /// From 0 to 1.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// The local rectangle that the picture covers.
    virtual Rect pictureRect() const { return {0, 0, width(), height()}; }

protected:
    void Paint(const Pen& pen) override;

private:
    std::string _src;
    std::shared_ptr<Picture> _picture;
    Color _color;
    Fill _fill = Fill::None;
    Flip _flip = Flip::None;
    float _fillAmount = 1;
    bool _additive = false;
};

} // namespace engine::ui
