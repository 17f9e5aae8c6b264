#pragma once

#include "engine/scene/Component.h"
#include "management/Anchor.h"

namespace pumvale {

class HandItem;

/// Swallows what a carrier holds in a trigger tagged "GarbageCan" on it or below it. Its animator has the bool "isOpen".
/// Field: `tfRecycle`, where the items fly.
class GarbageCan final : public engine::Component {
public:
    void RecycleWaterBottle(HandItem& item);

    void Describe(engine::Fields& field) override;

private:
    void OnRecycleEnd();
    void UpdateLid();

    Anchor _tfRecycle;
    int _recycleCount = 0;
};

} // namespace pumvale
