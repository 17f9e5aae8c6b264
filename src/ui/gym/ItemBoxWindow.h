#pragma once

#include "ui/gym/VideoOfferWindow.h"

namespace pumvale {

/// Offers the box of water or towels that the player has walked up to.
class ItemBoxWindow final : public VideoOfferWindow {
public:
    /// 0 for water, 1 for towels.
    explicit ItemBoxWindow(int itemType);

private:
    void OnInit() override;
    /// The video was watched.
    void OnVideoUnlockStaff();
    void CloseBtnClick() override;

    int _itemType;
};

} // namespace pumvale
