#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The files of a zip archive by their paths, unpacked in memory.
/// Throws `DataError` when it is damaged, or when it or its content takes more than `maxBytes`.
std::map<std::string, std::string> Unzip(std::string_view archive, std::size_t maxBytes);

} // namespace engine
