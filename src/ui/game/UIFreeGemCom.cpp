/*
 * Drives a two-page button: on the ready page a click grants one gem, and on the waiting page a
 * label counts down, rewritten about once a second. UpdateState chooses the page by asking
 * GameManager, at construction and again after a claim.
 */
#include "ui/game/UIFreeGemCom.h"

#include "core/state/GameManager.h"
#include "engine/base/Time.h"
#include "foundation/format/TimeFormatter.h"
#include "foundation/format/TimeUtils.h"
#include "ui/game/UIGemCom.h"

#include <algorithm>

namespace pumvale::UI::Game {

namespace {
constexpr int FREE_GEMS = 1;
} // namespace

void UIFreeGemCom::ConstructFromXML() {
    onClick += {this, &UIFreeGemCom::OnFreeGemClick};
    lblCnt->SetText(std::to_string(FREE_GEMS));
    UpdateState();
}

void UIFreeGemCom::UpdateState() {
    ctrlState->SetPage(GameManager::hasFreeGem() ? READY : WAITING);
}

void UIFreeGemCom::OnUpdate() {
    if (ctrlState->page() != WAITING || engine::Time::real() < _lastTime4Tick) return;
    _lastTime4Tick = engine::Time::real() + 1;
    const std::uint32_t now = TimeUtils::UtcSecond();
    // Both times are unsigned, so a due time in the past is lifted to now. With now 100 and due
    // 90, the difference below is 0 instead of wrapping to a huge number.
    const std::uint32_t due = std::max(now, GameManager::inst()->utc4FreeGem());
    lblCD->SetText(TimeFormatter::FormatSecondTrimBegin(due - now, "{d}d{h}h{m}m{s}s"));
}

void UIFreeGemCom::OnFreeGemClick() {
    if (ctrlState->page() == WAITING) return tlNoYet->Play();
    // Set before GemFlyIn, because the burst starts from this point.
    UIGemCom::posLastGemBuy = globalRect().center();
    UIGemCom::GemFlyIn(FREE_GEMS);
    GameManager::inst()->AddFreeGem(FREE_GEMS);
    UpdateState();
}

} // namespace pumvale::UI::Game
