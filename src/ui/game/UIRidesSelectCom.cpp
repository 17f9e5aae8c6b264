/*
 * Fills the decoration list and keeps it scrolled to the item after the chosen one. InitView
 * installs the renderer and handlers, then UpdateDecorateItem sets the item count and scrolls to
 * the saved index. Later RIDE_SELECT messages scroll the list the same way.
 */
#include "ui/game/UIRidesSelectCom.h"

#include "core/state/SavedProgress.h"
#include "core/tables/GameDataManager.h"
#include "foundation/base/MsgType.h"
#include "services/ads/AdLabor.h"
#include "ui/game/UIRidesItemCom.h"
#include "ui/hud/PumvaleFrameWindow.h"

#include <algorithm>

namespace pumvale::UI::Game {

void UIRidesSelectCom::InitView() {
    // The cast is to a reference, so an item not bound to UIRidesItemCom throws std::bad_cast.
    lstRides->itemRenderer = [](int index, ui::Widget& item) { dynamic_cast<UIRidesItemCom&>(item).Init(index); };
    MsgType::RIDE_SELECT += {this, &UIRidesSelectCom::OnRidesSelect};
    btnClose->onClick += {this, &UIRidesSelectCom::OnCloseClick};
    UpdateDecorateItem();
}

void UIRidesSelectCom::UpdateDecorateItem() {
    // The count has to be set before the scroll, which limits its target by itemCount.
    lstRides->SetItemCount(GameDataManager::Inst().decorateNum());
    OnRidesSelect(SavedProgress::decorateItemIdx());
}

void UIRidesSelectCom::OnRidesSelect(int idx) {
    // With 10 items, idx 3 scrolls to 4, while idx 9 stays at 9 because no item follows it.
    lstRides->ScrollToItem(std::min(idx + 1, lstRides->itemCount() - 1), true);
}

void UIRidesSelectCom::OnCloseClick() {
    btnClose->SetVisible(false);
    if (AdLabor::IsIdleItstAvaiable()) AdLabor::ShowIdleItst();
    PumvaleFrameWindow::Inst()->ExitRidesSelect();
}

} // namespace pumvale::UI::Game
