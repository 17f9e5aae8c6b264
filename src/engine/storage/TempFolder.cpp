/*
 * Makes a folder under the system's temporary directory; a failed removal passes silently, since a
 * destructor must not throw.
 */
#include "engine/storage/TempFolder.h"

#include <cstdlib>

namespace engine {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pumvale-XXXXXX";
    // mkdtemp writes the name it chose over the X's in `pattern`.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "no temporary folder");
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace engine
