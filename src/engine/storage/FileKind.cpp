/*
 * Names what stands at a path by its status alone, without opening it.
 */
#include "engine/storage/FileKind.h"

namespace engine {

std::optional<std::string_view> NotAFile(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code unknown;
    const fs::file_type type = fs::status(path, unknown).type();
    // A loop of links comes back as an error without a file type, which the switch would let
    // through as nothing to report, so it has to be caught first.
    if (unknown == std::errc::too_many_symbolic_link_levels) return "a loop of links";
    switch (type) {
    case fs::file_type::none:
    case fs::file_type::not_found:
    case fs::file_type::regular: return std::nullopt;
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a FIFO";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    default: return "something other than a file";
    }
}

} // namespace engine
