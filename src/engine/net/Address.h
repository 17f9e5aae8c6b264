#pragma once

#include <string>

namespace engine {

/// Hands a web, mail or store address to whichever program the system has for it, as one argument and through no shell.
/// Returns false when that fails, and for any other kind of address.
bool OpenAddress(const std::string& address);

} // namespace engine
