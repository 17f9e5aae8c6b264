#pragma once

#include "engine/tween/Ease.h"
#include "engine/ui/package/Property.h"
#include "engine/ui/touch/Signal.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {

class Panel;
class Widget;

/// A component's choice of one page out of several, which decides what is shown and how.
class Controller : public Object {
public:
    Controller(Panel& owner, std::string controllerName, std::vector<std::string> pages);

    const std::string name;
    /// Raised when the page has become another.
    Signal<> onChanged;

    int page() const { return _page; }
    const std::string& pageName() const { return _pages[_page]; }
    int pageCount() const { return static_cast<int>(_pages.size()); }
    /// A page that does not exist is logged as an error and changes nothing.
    void SetPage(int index);
    void SetPage(std::string_view nameOrNumber);
    std::optional<int> FindPage(std::string_view nameOrNumber) const;

private:
    friend class Builder;
    friend class Panel;

    /// A widget that is shown only on some pages.
    struct Showing {
        Ref<Widget> widget;
        std::vector<bool> pages;
        bool isHidden = false;
    };

    /// An attribute with a value for each page.
    struct Setting {
        Slot slot;
        std::vector<Value> values;
        Vec4 glideStart{0};
    };

    void RefusePage(std::string_view page) const;
    void Apply(bool glides);
    bool StepGlide(float seconds);

    Panel& _owner;
    std::vector<std::string> _pages;
    int _page = 0;
    std::vector<Showing> _showings;
    std::vector<Setting> _settings;
    float _glideDuration = 0;
    float _glideTime = 0;
    Ease _glideEase = Ease::OutQuad;
};

} // namespace engine::ui
