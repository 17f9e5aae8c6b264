#include "foundation/bundle/AssetFileUtil.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/net/Cipher.h"
#include "engine/storage/AtomicFile.h"
#include "foundation/bundle/AssetBundle.h"
#include "foundation/bundle/LoaderCluster.h"

#include <fmt/format.h>

namespace pumvale {
namespace {

namespace fs = std::filesystem;

fs::path StreamPath(const std::string& path) {
    return engine::Resources::root() / path;
}

fs::path LocalPath(const std::string& path, bool fullPath = false) {
    return fullPath ? fs::path(path) : engine::Application::dataFolder / path;
}

Bytes ReadIfThere(const fs::path& file) {
    return fs::is_regular_file(file) ? Bytes(engine::ReadFile(file)) : std::nullopt;
}

Bytes Transformed(Bytes bytes, bool needVemo) {
    return bytes && needVemo && AssetFileUtil::b2bSer ? AssetFileUtil::b2bSer(std::move(bytes)) : bytes;
}

std::shared_ptr<AssetBundle> BundleAt(const fs::path& file) {
    const Bytes bytes = ReadIfThere(file);
    return bytes ? AssetBundle::LoadFromMemory(file.filename().string(), *bytes) : nullptr;
}

} // namespace

void AssetFileUtil::FetchABFromLocal(const std::string& relativePath, const calleeAB2Void& callee, bool packWithApp) {
    const auto shipped = packWithApp ? BundleAt(StreamPath(relativePath)) : nullptr;
    callee(shipped ? shipped : BundleAt(LocalPath(relativePath)));
}

void AssetFileUtil::FetchTexInStreamAsync(const std::string& relativePath, const calleeTex2Void& callee) {
    callee(GenTex(StreamPath(relativePath)));
}

void AssetFileUtil::FetchTexInLocalAsync(const std::string& relativePath, const calleeTex2Void& callee) {
    const auto shipped = GenTex(StreamPath(relativePath));
    callee(shipped ? shipped : GenTex(relativePath, true));
}

void AssetFileUtil::FetchRawBytesInStreamAsync(const std::string& relativePath, const calleeStrBytes2Void& callee, bool needVemo) {
    Bytes bytes = ReadIfThere(StreamPath(relativePath));
    if (bytes == "") bytes.reset();
    callee(relativePath, Transformed(std::move(bytes), needVemo));
}

void AssetFileUtil::FetchStringInStreamAsync(const std::string& relativePath, calleeText2Void callee, bool needVemo) {
    const auto passOn = [callee = std::move(callee)](const std::string&, const Bytes& text) { callee(text); };
    FetchRawBytesInStreamAsync(relativePath, calleeStrBytes2Void::Unowned(passOn), needVemo);
}

Bytes AssetFileUtil::ReadRawBytesFromLocal(const std::string& relativePath, bool fullPath, bool needVemo) {
    return Transformed(ReadIfThere(LocalPath(relativePath, fullPath)), needVemo);
}

std::string AssetFileUtil::ReadStrFromLocal(const std::string& relativePath, bool fullPath, bool needVemo) {
    return ReadRawBytesFromLocal(relativePath, fullPath, needVemo).value_or("");
}

void AssetFileUtil::DelLocalFile(const std::string& relativePath, bool fullPath) {
    if (const fs::path file = LocalPath(relativePath, fullPath); fs::is_regular_file(file)) fs::remove(file);
}

void AssetFileUtil::Save2Local(const std::string& relativePath, std::string_view bytes, bool fullPath) {
    engine::ReplaceFile(LocalPath(relativePath, fullPath), bytes);
}

std::shared_ptr<engine::Texture> AssetFileUtil::GenTex(const std::string& path, bool relative) {
    return Bytes2Tex(ReadRawBytesFromLocal(path, !relative), true);
}

std::shared_ptr<engine::Texture> AssetFileUtil::Bytes2Tex(Bytes bytes, bool needVemo) {
    bytes = Transformed(std::move(bytes), needVemo);
    if (!bytes) return nullptr;
    try {
        const std::span encoded(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
        return std::make_shared<engine::Texture>(engine::Image::Decode(encoded, "a texture"));
    } catch (const std::runtime_error& error) {
        engine::Log::Warning("Fail 2 load {}", error.what());
        return nullptr;
    }
}

std::string AssetFileUtil::FetchMd5(std::string_view bytes) {
    return fmt::format("{:x}", fmt::join(engine::Md5(bytes), ""));
}

void AssetFileUtil::DownloadText(const std::string& url, calleeText2Void callee, const std::string& pathSave2) {
    const auto finish = [callee = std::move(callee), pathSave2](const Bytes& bytes) {
        if (bytes && !pathSave2.empty()) engine::Guarded("Saving a download", [&] { Save2Local(pathSave2, *bytes); });
        callee(bytes);
    };
    LoaderCluster::inst().Load(url, calleeBytes2Void::Unowned(finish));
}

void AssetFileUtil::DownloadFile(const std::string& url, calleeBytes2Void callee, const std::string& pathSave2) {
    const auto finish = [callee = std::move(callee)](const Bytes& bytes) {
        if (!bytes) engine::Log::Warning("Fail 2 load");
        callee(bytes);
    };
    DownloadText(url, calleeText2Void::Unowned(finish), pathSave2);
}

void AssetFileUtil::DownloadFile(const std::string& url, calleeStrBytes2Void callee, const std::string& pathSave2) {
    DownloadFile(url, calleeBytes2Void::Unowned([url, callee = std::move(callee)](const Bytes& bytes) { callee(url, bytes); }), pathSave2);
}

} // namespace pumvale
