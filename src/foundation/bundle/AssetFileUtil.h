#pragma once

#include "foundation/base/DelegateDef.h"

#include <string_view>

namespace pumvale {

/// Reads and writes whole files, and downloads them. "Stream" paths start in the shipped assets folder and "local" ones in the
/// player's data folder; a rooted path is used as it is. With `needVemo`, what is read goes through `b2bSer`.
class AssetFileUtil {
public:
    /// Gets nothing when there is no text.
    using calleeText2Void = calleeT2Void<const std::optional<std::string>&>;

    /// The installed transform, such as the asset cipher.
    static inline calleeBytes2Bytes b2bSer;

    /// Looks in the shipped folder if `packWithApp`, and then in the local one.
    static void FetchABFromLocal(const std::string& relativePath, const calleeAB2Void& callee, bool packWithApp);
    static void FetchTexInStreamAsync(const std::string& relativePath, const calleeTex2Void& callee);
    /// Looks in the shipped folder, and then in the local one.
    static void FetchTexInLocalAsync(const std::string& relativePath, const calleeTex2Void& callee);
    /// An empty file counts as missing.
    static void FetchRawBytesInStreamAsync(const std::string& relativePath, const calleeStrBytes2Void& callee, bool needVemo);
    static void FetchStringInStreamAsync(const std::string& relativePath, calleeText2Void callee, bool needVemo);

    static Bytes ReadRawBytesFromLocal(const std::string& relativePath, bool fullPath = false, bool needVemo = false);
    static std::string ReadStrFromLocal(const std::string& relativePath, bool fullPath = false, bool needVemo = false);
    static void DelLocalFile(const std::string& relativePath, bool fullPath = false);
    /// Replaces the file in one step, so that a crash leaves the old content or the new. Throws when it cannot be written.
    static void Save2Local(const std::string& relativePath, std::string_view bytes, bool fullPath = false);

    /// Null for a file that is missing.
    static std::shared_ptr<engine::Texture> GenTex(const std::string& path, bool relative = false);
    /// From a PNG or a JPEG; null, after a warning, for anything else.
    static std::shared_ptr<engine::Texture> Bytes2Tex(Bytes bytes, bool needVemo);

    /// In hexadecimal, each byte without its leading zero.
    static std::string FetchMd5(std::string_view bytes);

    /// What arrives is also saved at the local path `pathSave2`, unless that is empty.
    static void DownloadText(const std::string& url, calleeText2Void callee, const std::string& pathSave2 = "");
    static void DownloadFile(const std::string& url, calleeStrBytes2Void callee, const std::string& pathSave2 = "");
    static void DownloadFile(const std::string& url, calleeBytes2Void callee, const std::string& pathSave2 = "");
};

} // namespace pumvale
