#pragma once

#include "core/character/items/HandItem.h"

namespace pumvale {

/// A bottle of water.
class WaterBottle final : public HandItem {
public:
    void Recycle() override;
};

} // namespace pumvale
