/*
 * Fills variables into a pattern and lays the result out on demand, keeping the layout until the
 * filled text, the style or the available room changes. With a free axis the layout is made at
 * once, because its size becomes the widget's own.
 */
#include "engine/ui/widgets/Text.h"

#include "engine/ui/text/MarkupParser.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

Text::Text() {
    SetTouchable(false);
}

Text::~Text() = default;

void Text::SetText(std::string_view text) {
    if (text == _pattern) return;
    _pattern = text;
    Refill();
}

Text& Text::SetVar(std::string_view variable, std::string_view value) {
    _variables.insert_or_assign(std::string(variable), value);
    Refill();
    return *this;
}

void Text::SetStyle(const TextStyle& style) {
    _style = style;
    Invalidate();
}

Vec2 Text::textSize() const {
    return layout().size;
}

int Text::lineCount() const {
    return layout().lineCount;
}

float Text::shrink() const {
    return layout().shrink;
}

bool Text::overflows() const {
    return layout().overflows;
}

int Text::missingGlyphs() const {
    return layout().missingGlyphs;
}

void Text::OnSizeChanged() {
    // An axis without a length of its own counts as unbounded, so taking on the measured size
    // leaves the room as it was and does not start another layout.
    if (room() != _laidOutIn) Invalidate();
}

void Text::Paint(const Pen& pen) {
    if (_filled.empty()) return;
    // Alignment values 0, 1 and 2 take none, half or all of the spare room: with 1, a text 60 wide
    // in a box of 100 starts at 20.
    const Vec2 share = Vec2(static_cast<int>(_style.align), static_cast<int>(_style.valign)) / 2.0f;
    layout().Draw(pen, _style, (size() - textSize()) * share);
}

void Text::Refill() {
    std::string filled = FillVariables(_pattern, _variables);
    if (filled == _filled) return;
    _filled = std::move(filled);
    Invalidate();
}

void Text::Invalidate() {
    _layout.reset();
    // A text in a box of its own is not shaped until somebody looks at it.
    if (!HasOwnLength(0) || !HasOwnLength(1)) SetNaturalSize(textSize());
}

Vec2 Text::room() const {
    return {HasOwnLength(0) ? width() : TextLayout::UNBOUNDED, HasOwnLength(1) ? height() : TextLayout::UNBOUNDED};
}

TextLayout& Text::layout() const {
    if (!_layout) {
        _laidOutIn = room();
        _layout = std::make_unique<TextLayout>(TextLayout::Make(RichText::Parse(_filled, _style.fontSize, package()), _style, _laidOutIn));
    }
    return *_layout;
}

} // namespace engine::ui
