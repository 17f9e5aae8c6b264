#pragma once

#include "foundation/ui/Toolkit.h"

#include <vector>

namespace pumvale::UI::Game {

/// The money counter, which rolls to each new amount.
class UIMoneyCom final : public ui::Binding<UIMoneyCom, ui::Label> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlrpnm1q";

    ui::Child<ui::Graph> gpPos{this, "gpPos"};

    /// The oldest counter, for notes to fly to; null when there is none.
    static engine::SceneObject* posGlobal2FlyIn();
    engine::Vec2 FetchGlobalPos2FlyIn() const { return gpPos->LocalToGlobal({0, 0}); }

    void UpdateCurMoney();
    void OnCoinChange();

    void Dispose() override;

protected:
    void ConstructFromXML() override;

private:
    void ShowAmount(int amount);

    static inline std::vector<engine::Ref<UIMoneyCom>> lstDiamondCom;

    int _curCoin = 0;
    engine::Ref<engine::Tween> _twCoin;
};

} // namespace pumvale::UI::Game
