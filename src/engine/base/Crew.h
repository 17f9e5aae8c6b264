#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// A few threads that share out the steps of a loop with the one that calls, for work of the main thread that would otherwise leave the
/// processor's other cores idle while a frame waits for it.
class Crew {
public:
    /// Runs `step` for each number below `count`, in no set order and on several threads at once, and returns when all are done.
    /// The steps must not touch anything that another may change. The first exception that one throws is thrown again here.
    static void ForEach(std::size_t count, const std::function<void(std::size_t)>& step);
};

} // namespace engine
