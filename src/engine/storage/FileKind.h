#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

/// What stands at a path where only a file belongs, as the log names it: "a FIFO", "a folder" and so on, or nothing for a file, a
/// link to one, a path that holds nothing or one that cannot be looked at. Opening a FIFO or a device waits, or does worse.
std::optional<std::string_view> NotAFile(const std::filesystem::path& path);

} // namespace engine
