/*
 * Shows and hides the suitcases and scales them up together when they appear. `CheckingShowUp`
 * starts from hidden and either shows them or waits for rides to be unlocked. After a reward they
 * hide, and a timer brings them back through the same `FadeIn`.
 */
#include "services/ads/offers/AdDollarSuitcase.h"

#include "core/config/PrefsDef.h"
#include "core/state/GameManager.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Timers.h"
#include "foundation/base/MsgType.h"
#include "foundation/extend/Collections.h"
#include "management/PopIn.h"
#include "ui/world/SuitcaseNumTipsWorlUI.h"

namespace pumvale {

void ListSuitcase::Describe(engine::Fields& field) {
    field("arrObj", arrObj);
    field("arrUI", arrUI);
}

void ListSuitcase::ShowNumTips() {
    for (SuitcaseNumTipsWorlUI* label : arrUI) label->ShowUI();
}

void ListSuitcase::HideNumTips() {
    for (SuitcaseNumTipsWorlUI* label : arrUI) label->HideUI();
}

void AdDollarSuitcase::Describe(engine::Fields& field) {
    SingletonMonoBase::Describe(field);
    field("objBox", _objBox);
    field("arrListSuitcase", _arrListSuitcase);
}

void AdDollarSuitcase::CheckingShowUp() {
    FadeOut();
    if (GameManager::showADDollar())
        FadeIn();
    else
        MsgType::RIDES_UNLOCKED += {this, &AdDollarSuitcase::RidesUnlocked};
}

void AdDollarSuitcase::RidesUnlocked() {
    // An unlock that doesn't yet meet the condition leaves the subscription in place for the next
    // one.
    if (!GameManager::showADDollar()) return;
    MsgType::RIDES_UNLOCKED -= {this, &AdDollarSuitcase::RidesUnlocked};
    FadeIn();
}

void AdDollarSuitcase::FadeIn() {
    if (object().activeSelf()) return;
    object().SetActive(true);

    std::vector<engine::Ref<engine::SceneObject>> shown;
    if (_objBox) shown.push_back(_objBox);
    // A negative level counts as 0, so the first stack still shows. Level 2 shows the stacks with
    // index 0, 1 and 2.
    const int level = std::max(engine::Settings::GetInt(PrefsDef::GYM_LEVEL), 0);
    for (const auto [index, stack] : QuonEnumerableExtend::Enumerate(_arrListSuitcase)) {
        stack->object().SetActive(index <= level);
        if (index > level) continue;
        stack->ShowNumTips();
        shown.insert(shown.end(), stack->arrObj.begin(), stack->arrObj.end());
    }

    // Holds its own copy of the list, because the tween calls it after `FadeIn` has returned.
    const auto setScale = [shown](float scale) {
        for (engine::SceneObject* suitcase : shown) suitcase->SetLocalScale(scale);
    };
    setScale(POP_TINY_SCALE);
    _tlFade = engine::tween::Value(*this, POP_TINY_SCALE, 1.0f, POP_SECONDS, setScale).SetEase(engine::Ease::OutBack);
}

void AdDollarSuitcase::FadeOut() {
    object().SetActive(false);
    // Stops a pop-up still under way, so that it doesn't go on scaling hidden suitcases.
    engine::Kill(_tlFade);
}

void AdDollarSuitcase::Rewarded() {
    FadeOut();
    engine::ui::Timers::After(ITV_SHOW_UP, {this, &AdDollarSuitcase::FadeIn});
}

} // namespace pumvale
