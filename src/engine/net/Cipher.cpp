#include "engine/net/Cipher.h"

#include "engine/base/DataError.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace engine {
namespace {

constexpr std::size_t AES_BLOCK = 16;

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
    }
}

} // namespace

std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
    std::array<std::uint8_t, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return digest;
}

std::string DecryptAesCbc(std::string_view key, std::string_view vector, std::string_view encrypted) {
    if (vector.size() != AES_BLOCK) throw std::invalid_argument("An AES initialisation vector has 16 bytes");
    if (encrypted.size() > std::numeric_limits<int>::max() - AES_BLOCK) throw DataError("The encrypted data is too large");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string plain(encrypted.size() + AES_BLOCK, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(plain.data());
    int bulk = 0, tail = 0;
    const bool decrypted = context && EVP_DecryptInit_ex(context.get(), AesFor(key), nullptr, Raw(key), Raw(vector)) &&
                           EVP_DecryptUpdate(context.get(), out, &bulk, Raw(encrypted), static_cast<int>(encrypted.size())) &&
                           EVP_DecryptFinal_ex(context.get(), out + bulk, &tail);
    if (!decrypted) throw DataError("The encrypted data has bad padding: it is damaged, or the key is wrong");
    plain.resize(bulk + tail);
    return plain;
}

} // namespace engine
