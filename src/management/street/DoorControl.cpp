/*
 * Turns trigger entries and exits into a head count that drives the door's animator.
 */
#include "management/street/DoorControl.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/base/QuonTags.h"

namespace pumvale {

void DoorControl::Count(const engine::Collider& other, int delta) {
    if (other.tag() != QuonTags::Customer && other.tag() != QuonTags::Player) return;
    // Clamped so that an exit without an entry cannot swallow the next entry.
    _count = std::max(_count + delta, 0);
    engine::Ref(GetComponent<engine::Animator>())->SetBool("isOpen", _count > 0);
}

} // namespace pumvale
