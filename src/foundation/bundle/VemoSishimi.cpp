/*
 * Decrypts asset data that begins with the installed header, as the transform that `InitSushi`
 * registers with `AssetFileUtil`.
 */
#include "foundation/bundle/VemoSishimi.h"

#include "engine/net/Cipher.h"
#include "foundation/bundle/AssetFileUtil.h"

namespace pumvale {

void VemoSishimi::InitSushi(std::string mustard, std::string soySauce, std::string seaweed) {
    _mustard = std::move(mustard);
    _soySauce = std::move(soySauce);
    _seaweed = std::move(seaweed);
    AssetFileUtil::b2bSer = &VemoSishimi::Cuisine;
}

Bytes VemoSishimi::Cuisine(Bytes raw) {
    if (!raw || !raw->starts_with(_seaweed)) return raw;
    // The header is not part of the cipher text, so it is cut off first.
    return engine::DecryptAesCbc(_mustard, _soySauce, std::string_view(*raw).substr(_seaweed.size()));
}

} // namespace pumvale
