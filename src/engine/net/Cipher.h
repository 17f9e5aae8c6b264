#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

std::array<std::uint8_t, 16> Md5(std::string_view bytes);

/// Undoes AES in CBC mode with PKCS7 padding. Throws `std::invalid_argument` unless the key has 16, 24 or 32 bytes and the vector 16,
/// and `DataError` when the padding is wrong, as it nearly always is under a wrong key.
std::string DecryptAesCbc(std::string_view key, std::string_view vector, std::string_view encrypted);

/// Undoes AES in GCM mode, whose 16-byte tag follows the encrypted bytes. Throws as above, and `DataError` when the tag does not match.
std::string DecryptAesGcm(std::string_view key, std::string_view nonce, std::string_view encrypted);

} // namespace engine
