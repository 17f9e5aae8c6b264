/*
 * Ties a video button to its proxy, which follows the controller's page and is retired with the
 * button.
 */
#include "services/ads/widgets/VideoButtons.h"

namespace pumvale::UI::Game {

void VideoButton::OfferByPage(ui::Controller& controller, std::span<const std::string_view> placements) {
    Offer(placements[controller.page()]);
    // The span is copied but not its array, which must outlive the handler.
    controller.onChanged += {this, [this, &controller, placements] { _proxy->ChangeAdSceneName(placements[controller.page()]); }};
}

void VideoButton::Dispose() {
    if (_proxy) _proxy->Dispose();
    Button::Dispose();
}

} // namespace pumvale::UI::Game
