#pragma once

#include <stdexcept>

namespace engine {

/// A file or a stored text is missing or malformed. The message names it, the place in it and what is wrong.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
