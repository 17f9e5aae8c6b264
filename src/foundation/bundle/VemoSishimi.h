#pragma once

#include "foundation/base/DelegateDef.h"

namespace pumvale {

/// The asset cipher: a file that begins with its header is AES in CBC mode. The program holds no key; whoever installs it brings one.
class VemoSishimi {
public:
    /// Takes the key, the initialisation vector and the header, and makes `Cuisine` the transform of `AssetFileUtil`.
    static void InitSushi(std::string mustard, std::string soySauce, std::string seaweed);
    /// The plain text; data without the header is passed through. Throws `engine::DataError` under a wrong key.
    static Bytes Cuisine(Bytes raw);

private:
    static inline std::string _mustard, _soySauce, _seaweed;
};

} // namespace pumvale
