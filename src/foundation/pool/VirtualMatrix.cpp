/*
 * Maps a slot number to a local offset in a box-shaped grid, using the layer size and capacity
 * that `Init` derives once.
 */
#include "foundation/pool/VirtualMatrix.h"

#include "engine/base/Fields.h"
#include "engine/base/Random.h"

namespace pumvale {

void VirtualMatrix::Describe(engine::Fields& field) {
    field("_itemSize", _itemSize);
    field("_sizeMatirx", _sizeMatirx);
    field.Check(glm::all(glm::greaterThan(_sizeMatirx, engine::IVec3(0))), "_sizeMatirx needs at least one slot each way");
}

void VirtualMatrix::OnStart() {
    Init();
}

void VirtualMatrix::Init() {
    if (std::exchange(_hasInit, true)) return;
    _sizeFlat = _sizeMatirx.x * _sizeMatirx.z;
    _cntMax = _sizeFlat * _sizeMatirx.y;
}

engine::Vec3 VirtualMatrix::PosInMatrix(int i) {
    // Callers may ask before the first frame.
    if (!_hasInit) Init();
    if (i >= _cntMax) i = _cntMax - engine::Random::Range(0, _sizeFlat);
    const int inLayer = i % _sizeFlat;
    // With sizes 2, 3, 4 a layer has 8 slots, so slot 13 lies at x 1, layer 1, z 1.
    return _itemSize * engine::Vec3(inLayer / _sizeMatirx.z, i / _sizeFlat, inLayer % _sizeMatirx.z);
}

} // namespace pumvale
