#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

/// A grid of numbered slots, which fills along z, then along x, then upwards.
class VirtualMatrix : public engine::Component {
public:
    /// Works out the capacity, once. The first frame calls it.
    virtual void Init();
    /// The local offset of a slot. One beyond the capacity lands somewhere on top.
    virtual engine::Vec3 PosInMatrix(int i);

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;

    engine::Vec3 _itemSize{1};
    /// Slots along x, layers, and slots along z.
    engine::IVec3 _sizeMatirx{1};
    int _cntMax = 0;
    int _sizeFlat = 0;
    bool _hasInit = false;
};

} // namespace pumvale
