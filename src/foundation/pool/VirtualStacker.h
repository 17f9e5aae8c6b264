#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

#include <vector>

namespace pumvale {

/// Something that can lie in a stack.
class IStackItem {
public:
    virtual ~IStackItem() = default;
    /// Its height.
    virtual float size() const = 0;
    virtual void SyncPos(engine::Vec3 position, engine::Quat rotation) = 0;
};

/// Something that keeps a stack.
class IQuonStacker {
public:
    virtual ~IQuonStacker() = default;
    virtual void Add(IStackItem& item) = 0;
    virtual void Remove(IStackItem& item) = 0;
    /// Takes out the item and all above it, and returns them from the bottom up.
    virtual std::vector<engine::Ref<IStackItem>> Break(IStackItem& item) = 0;
};

/// An upright stack whose items trail behind its base, the higher ones more.
class VirtualStacker : public engine::Component, public IQuonStacker {
public:
    void Init();
    void Add(IStackItem& item) override;
    void Remove(IStackItem& item) override;
    std::vector<engine::Ref<IStackItem>> Break(IStackItem& item) override;
    /// Takes the top item off; null when there is none.
    IStackItem* Pop();
    /// Moves every item one step towards its place. Runs after every frame unless `_useHandleAlign`.
    void Align();

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;

private:
    struct Slot {
        engine::Ref<IStackItem> item;
        engine::Vec3 target{0};
        engine::Vec3 velocity{0};
    };

    void OnLateUpdate() override;
    void Prepare();
    std::vector<Slot>::iterator SlotOf(const IStackItem& item);
    void Restack();

    engine::Ref<engine::Transform> _tlAlignTarget;
    /// From the height in the stack (0 to 1) to the smoothing time.
    engine::Curve _curveAlign;
    int _designCnt2Lerp = 0;
    bool _useHandleAlign = false;
    std::vector<Slot> _slots;
};

/// Marks an object as a stand-in for a stack.
class PuppetStack final : public engine::Component {};

} // namespace pumvale
