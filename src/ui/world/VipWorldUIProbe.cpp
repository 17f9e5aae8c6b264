/*
 * Keeps the badge's page whether or not the badge exists yet, and puts a new badge on a layer of
 * its own until ResetUILayer moves it to layer 0.
 */
#include "ui/world/VipWorldUIProbe.h"

#include "engine/scene/Layers.h"
#include "ui/gamescene/UIVIPHeadCom.h"

namespace pumvale {

void VipWorldUIProbe::OnUICreated() {
    _vipHead = _ui.As<UI::GameScene::UIVIPHeadCom>();
    _vipHead->ctrlType->SetPage(_vipType);
    _vipHead->displayObject().SetLayerWithChildren(engine::LayerByName("Idle_only"));
}

void VipWorldUIProbe::SetVipType(int value) {
    // Callers count from 1 and pages from 0, so 1 picks page 0.
    _vipType = value - 1;
    if (_vipHead) _vipHead->ctrlType->SetPage(_vipType);
}

void VipWorldUIProbe::ResetUILayer() {
    if (_vipHead) _vipHead->displayObject().SetLayerWithChildren(0);
}

} // namespace pumvale
