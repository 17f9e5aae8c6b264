#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Names one object for ever: a slot of the object table and the generation in which the object held it.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool alive() const;
    friend auto operator<=>(Handle, Handle) = default;
};

/// The base of everything that a `Ref` or a `Delegate` can point at. Objects are made and ended on the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle handle() const { return _handle; }
    bool alive() const { return _handle.alive(); }

protected:
    /// Turns every `Ref` to this object null, ahead of its destructor.
    void Retire();

private:
    Handle _handle;
};

/// Keeps an ended object's memory until the frame is over, so that no handler loses its own `this`.
void FreeBetweenFrames(std::shared_ptr<void> object);
void FreeEndedObjects();

namespace detail {
/// The present generation of each slot. Slot 0 belongs to nobody, so an empty handle is never alive.
extern constinit std::uint32_t* generations;
} // namespace detail

inline bool Handle::alive() const {
    return detail::generations[slot] == generation;
}

} // namespace engine
