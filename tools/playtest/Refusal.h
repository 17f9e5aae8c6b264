#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace playtest {

/// Ends the running command with a reason.
template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace playtest
