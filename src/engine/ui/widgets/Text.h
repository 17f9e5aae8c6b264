#pragma once

#include "engine/ui/text/TextStyle.h"
#include "engine/ui/widgets/Widget.h"

#include <map>

namespace engine::ui {

struct TextLayout;

/// A text with markup and variables. It takes the size of what it says, or, given a size, shrinks to fit that. It lets touches through.
class Text : public Widget {
public:
    Text();
    ~Text() override;

    /// What it says, with the variables filled in.
    std::string text() const override { return _filled; }
    void SetText(std::string_view text) override;
    /// The text as it was set.
    const std::string& pattern() const { return _pattern; }
    /// Fills every {name} and {name=default}, at once and in texts set later.
    Text& SetVar(std::string_view variable, std::string_view value);
    Text& SetVar(std::string_view variable, int value) { return SetVar(variable, std::to_string(value)); }

    const TextStyle& style() const { return _style; }
    void SetStyle(const TextStyle& style);
    Color color() const { return _style.color; }
    void SetColor(Color color) { _style.color = color; }

    /// The room that the text takes, after any shrinking.
    Vec2 textSize() const;
    int lineCount() const;
    /// How far it is shrunk to fit its box: 1 when it is not.
    float shrink() const;
    /// It does not fit even when shrunk as far as it may be.
    bool overflows() const;
    /// How many of its characters no font has.
    int missingGlyphs() const;

protected:
    void OnSizeChanged() override;
    void Paint(const Pen& pen) override;

private:
    void Refill();
    void Invalidate();
    Vec2 room() const;
    TextLayout& layout() const;

    std::string _pattern;
    std::string _filled;
    std::map<std::string, std::string, std::less<>> _variables;
    TextStyle _style;
    mutable std::unique_ptr<TextLayout> _layout; ///< Null until it is needed.
    mutable Vec2 _laidOutIn{0};
};

} // namespace engine::ui
