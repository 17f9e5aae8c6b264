/*
 * Shows, slides and removes one notice.
 */
#include "ui/game/UITipsUICom.h"

#include "core/character/CharacterTypes.h"

namespace pumvale::UI::Game {

namespace {

constexpr float MOVE_SECONDS = 0.3f;

} // namespace

void UITipsUICom::Show(HandItemType handItemType) {
    _itemType = handItemType;
    // Pages count from Drinks, so Drinks gives 0 and a value one higher gives 1.
    ctrlType->SetPage(static_cast<int>(handItemType) - static_cast<int>(HandItemType::Drinks));
    tlShow->Play();
}

void UITipsUICom::Hide() {
    tlShow->Stop();
    // Disposal waits for the transition to end.
    tlHide->Play({this, [this] { Dispose(); }});
}

void UITipsUICom::Move(float newX) {
    // Ends the earlier slide, so that two tweens don't drive x at once.
    engine::Kill(_tlMove);
    _tlMove = TweenMoveX(newX, MOVE_SECONDS);
}

} // namespace pumvale::UI::Game
