/*
 * Gives each object a slot and a generation, and lets handles tell by one comparison whether their
 * object still lives. Ending an object raises its slot's generation, which kills the old handles
 * before the slot is used again. Memory given to `FreeBetweenFrames` stays until
 * `FreeEndedObjects` runs.
 */
#include "engine/base/Object.h"

#include "engine/base/Ref.h"
#include "engine/base/Text.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Stands in for the table until the first object is made: an empty handle has generation 0, so it
// already reads as dead.
constinit std::uint32_t nobodysGeneration = 1;

struct ObjectTable {
    std::vector<std::uint32_t> generations{nobodysGeneration};
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::shared_ptr<void>> ended;
};

ObjectTable& Table() {
    static auto& table = *new ObjectTable; // Never destroyed: static objects end in any order.
    return table;
}

} // namespace

constinit std::uint32_t* detail::generations = &nobodysGeneration;

void detail::ThrowNullRef(const std::type_info& pointerType) {
    throw std::logic_error(fmt::format("a null reference ({}) was used", TypeName(pointerType)));
}

Object::Object() {
    ObjectTable& table = Table();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(table.generations.size());
        table.generations.push_back(1);
        // Growing the vector may move its storage, and `Handle::alive` reads through this pointer.
        detail::generations = table.generations.data();
    }
    const std::uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    _handle = {slot, table.generations[slot]};
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor calls this again after an early `Retire`. Without the check the slot would be
    // freed twice and two objects would share it.
    if (!alive()) return;
    ++Table().generations[_handle.slot];
    Table().freeSlots.push_back(_handle.slot);
}

void FreeBetweenFrames(std::shared_ptr<void> object) {
    Table().ended.push_back(std::move(object));
}

// Each round takes the whole list out before destroying it, so objects added meanwhile land in a
// fresh list for the next round.
void FreeEndedObjects() {
    // A destructor may end further objects.
    while (!Table().ended.empty()) std::exchange(Table().ended, {});
}

} // namespace engine
