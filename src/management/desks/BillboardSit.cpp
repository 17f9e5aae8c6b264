/*
 * Opens a window when a matching collider enters the pad's trigger, and closes it on leaving if it
 * is still open. Subclasses extend EnterSit.
 */
#include "management/desks/BillboardSit.h"

#include "engine/base/Fields.h"
#include "engine/physics/Collider.h"
#include "foundation/base/QuonTags.h"
#include "foundation/ui/WindowManager.h"

namespace pumvale {

void BillboardSit::Describe(engine::Fields& field) {
    field("window4Open", _window4Open);
}

void BillboardSit::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() == QuonTags::CFO) EnterSit();
}

void BillboardSit::OnTriggerExit(engine::Collider& other) {
    if (other.tag() == QuonTags::Sucker && WindowManager::IsOpened(_window4Open)) WindowManager::Close(_window4Open);
}

void BillboardSit::EnterSit() {
    WindowManager::Open(_window4Open);
}

void SuitcaseSit::Describe(engine::Fields& field) {
    BillboardSit::Describe(field);
    field("idxSit", _idxSit);
}

void SuitcaseSit::EnterSit() {
    // Stored before the window opens, so that the window can already read it while opening. All
    // suitcase pads share this one value.
    _idxLastSit = _idxSit;
    BillboardSit::EnterSit();
}

} // namespace pumvale
