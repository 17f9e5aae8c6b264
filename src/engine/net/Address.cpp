#include "engine/net/Address.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

bool OpenAddress(const std::string& address) {
    // The system's opener would also take a file to run, or an option.
    constexpr std::string_view SCHEMES[] = {"https://", "http://", "mailto:", "market://"};
    const bool isAddress = std::ranges::any_of(SCHEMES, [&](std::string_view scheme) { return address.starts_with(scheme); });
    return isAddress && SDL_OpenURL(address.c_str()) == 0;
}

} // namespace engine
