/*
 * Switches a component between pages by hiding widgets and writing each page's attribute values.
 * SetPage stores the new page before Apply, which reads it, and raises `onChanged` last. When a
 * glide is wanted, Apply only notes where blending values start, and StepGlide moves them from
 * frame to frame through Motions.
 */
#include "engine/ui/motion/Controller.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ui/motion/Motions.h"
#include "engine/ui/widgets/Panel.h"

namespace engine::ui {

Controller::Controller(Panel& owner, std::string controllerName, std::vector<std::string> pages)
    : name(std::move(controllerName)), _owner(owner), _pages(std::move(pages)) {}

void Controller::SetPage(int index) {
    if (index == _page) return;
    if (index < 0 || index >= pageCount()) return RefusePage(std::to_string(index));
    _page = index;
    Apply(_glideDuration > 0 && _owner.onStage());
    onChanged();
}

void Controller::SetPage(std::string_view nameOrNumber) {
    if (const std::optional<int> index = FindPage(nameOrNumber))
        SetPage(*index);
    else
        RefusePage(nameOrNumber);
}

std::optional<int> Controller::FindPage(std::string_view nameOrNumber) const {
    // Names win over numbers: if the first page is called "2", then "2" finds it and not the page
    // at index 2.
    if (const auto found = std::ranges::find(_pages, nameOrNumber); found != _pages.end()) return static_cast<int>(found - _pages.begin());
    const std::optional<int> number = ParseNumber<int>(nameOrNumber);
    // An empty optional compares as less than 0, so text that is no number ends as `nullopt` too.
    return number >= 0 && number < pageCount() ? number : std::nullopt;
}

void Controller::RefusePage(std::string_view page) const {
    Log::Error("the controller \"{}\" of \"{}\" has no page {}", name, _owner.name, page);
}

void Controller::Apply(bool glides) {
    for (Showing& showing : _showings) {
        const bool isHidden = !showing.pages[_page];
        if (showing.widget && std::exchange(showing.isHidden, isHidden) != isHidden) showing.widget->SetHiddenByController(isHidden);
    }
    for (Setting& setting : _settings) {
        if (glides && setting.slot.property->blends)
            setting.glideStart = setting.slot.Get().numbers;
        else
            setting.slot.Set(setting.values[_page]);
    }
    // Setting the time to the full duration also ends a glide still under way, since its next step
    // sees that it is over.
    _glideTime = glides ? 0 : _glideDuration;
    if (glides) Motions::Start(_owner, {this, &Controller::StepGlide});
}

bool Controller::StepGlide(float seconds) {
    // The frame that reaches the end still writes progress 1 and returns true; the one after it
    // stops here.
    if (_glideTime >= _glideDuration) return false;
    _glideTime += seconds;
    const float progress = Eased(_glideEase, Clamp01(_glideTime / _glideDuration));
    for (const Setting& setting : _settings)
        if (setting.slot.property->blends) setting.slot.Set({glm::mix(setting.glideStart, setting.values[_page].numbers, progress)});
    return true;
}

} // namespace engine::ui
