#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace pumvale {

/// What a slot costs, and what must be unlocked before its pad shows.
struct RidesSlotInfo {
    int numSlot = 0;
    int cost = 0;
    /// As "104,106".
    std::string strPreSlots;
    std::vector<int> arrPreSlot;

    void Describe(engine::Fields& field);
};

/// Something that money can be paid into.
class IInvestment {
public:
    virtual ~IInvestment() = default;
    virtual engine::Vec3 pos() const = 0;
    /// The money still missing.
    virtual int gap() const = 0;
    virtual void BeInvested(int cnt) = 0;
};

/// A slot's pad.
class IUnlockProbe {
public:
    virtual ~IUnlockProbe() = default;
    virtual void InitProbe(const RidesSlotInfo& info, engine::Action OnUnlocked) = 0;
};

} // namespace pumvale
