#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Writes a file, and its folder if need be, so that whatever happens it holds all of the old content or all of the new.
/// Throws `std::system_error` when it cannot.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

} // namespace engine
