/*
 * Computes MD5 digests and decrypts AES through OpenSSL. Both decrypting functions prepare a
 * context for their mode and then share `Decrypt`, which gives back nothing when the final check
 * fails; each turns that into its own `DataError`.
 */
#include "engine/net/Cipher.h"

#include "engine/base/DataError.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <optional>

namespace engine {
namespace {

constexpr std::size_t AES_BLOCK = 16;

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)>;

// The name lookup doubles as the check of the key's length: 16 bytes give "aes-128-cbc", while 17
// would give "aes-136-cbc", which OpenSSL does not know.
const EVP_CIPHER* AesFor(std::string_view key, const char* mode) {
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(("aes-" + std::to_string(key.size() * 8) + "-" + mode).c_str());
    if (!cipher) throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
    return cipher;
}

/// None when the padding or the tag is wrong.
std::optional<std::string> Decrypt(const Context& context, std::string_view encrypted) {
    // OpenSSL takes lengths as `int`, and the sum of `bulk` and `tail` must fit one too.
    if (encrypted.size() > std::numeric_limits<int>::max() - AES_BLOCK) throw DataError("The encrypted data is too large");
    std::string plain(encrypted.size() + AES_BLOCK, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(plain.data());
    int bulk = 0, tail = 0;
    // The final call tests the padding or the tag, so nothing decrypted before it may be handed
    // out until it succeeds.
    if (!EVP_DecryptUpdate(context.get(), out, &bulk, Raw(encrypted), static_cast<int>(encrypted.size())) ||
        !EVP_DecryptFinal_ex(context.get(), out + bulk, &tail))
        return std::nullopt;
    // Padding is dropped here: 20 bytes padded to 32 come back as 16 in `bulk` and 4 in `tail`.
    plain.resize(bulk + tail);
    return plain;
}

} // namespace

std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
    std::array<std::uint8_t, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return digest;
}

std::string DecryptAesCbc(std::string_view key, std::string_view vector, std::string_view encrypted) {
    // OpenSSL gets only a pointer to the vector and reads a whole block from it.
    if (vector.size() != AES_BLOCK) throw std::invalid_argument("An AES initialisation vector has 16 bytes");
    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const bool ready = context && EVP_DecryptInit_ex(context.get(), AesFor(key, "cbc"), nullptr, Raw(key), Raw(vector));
    std::optional<std::string> plain = ready ? Decrypt(context, encrypted) : std::nullopt;
    if (!plain) throw DataError("The encrypted data has bad padding: it is damaged, or the key is wrong");
    return std::move(*plain);
}

std::string DecryptAesGcm(std::string_view key, std::string_view nonce, std::string_view encrypted) {
    if (encrypted.size() < AES_BLOCK) throw DataError("The encrypted data has no tag");
    std::string tag(encrypted.substr(encrypted.size() - AES_BLOCK));
    // Of 40 bytes, 24 remain as encrypted data and the last 16 are the tag.
    encrypted.remove_suffix(AES_BLOCK);

    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The order matters: the cipher comes first, then the nonce's length, and only then the key
    // and the nonce, which is read at that length. The tag must be in place before `Decrypt` makes
    // its final call.
    const bool ready = context && EVP_DecryptInit_ex(context.get(), AesFor(key, "gcm"), nullptr, nullptr, nullptr) &&
                       EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) > 0 &&
                       EVP_DecryptInit_ex(context.get(), nullptr, nullptr, Raw(key), Raw(nonce)) &&
                       EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, AES_BLOCK, tag.data()) > 0;
    std::optional<std::string> plain = ready ? Decrypt(context, encrypted) : std::nullopt;
    if (!plain) throw DataError("The encrypted data does not match its tag: it is damaged, or the key is wrong");
    return std::move(*plain);
}

} // namespace engine
