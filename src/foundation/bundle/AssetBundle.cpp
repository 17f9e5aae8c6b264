#include "foundation/bundle/AssetBundle.h"

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/net/Archive.h"
#include "foundation/bundle/AssetFileUtil.h"

#include <set>

namespace pumvale {
namespace {

using Untyped = std::shared_ptr<void>;

/// A type of asset that a bundle can hold.
struct Kind {
    std::type_index type;
    std::span<const std::string_view> extensions;
    Untyped (*make)(const std::string& name, const std::string& bytes);
};

constexpr std::string_view PICTURE_EXTENSIONS[] = {".png", ".jpg"};

const Kind KINDS[] = {
    {typeid(engine::TextAsset), engine::TextAsset::EXTENSIONS,
     [](auto& name, auto& bytes) -> Untyped { return std::make_shared<engine::TextAsset>(name, bytes); }},
    {typeid(engine::AudioClip), engine::AudioClip::EXTENSIONS,
     [](auto& name, auto& bytes) -> Untyped { return engine::AudioClip::FromBytes(name, bytes); }},
    {typeid(engine::Texture), PICTURE_EXTENSIONS, [](auto&, auto& bytes) -> Untyped { return AssetFileUtil::Bytes2Tex(bytes, false); }},
};

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string name, std::string_view bytes) {
    auto bundle = std::make_shared<AssetBundle>();
    bundle->_name = std::move(name);
    try {
        bundle->_files = engine::Unzip(bytes, MAX_BYTES);
        return bundle;
    } catch (const engine::DataError& error) {
        engine::Log::Warning("@AssetBundle can't load {}: {}", bundle->_name, error.what());
        return nullptr;
    }
}

std::map<std::string, std::string> AssetBundle::FilesIn(const std::string& folder) const {
    const std::string prefix = folder + '/';
    std::map<std::string, std::string> inside;
    for (const auto& [path, content] : _files)
        if (path.starts_with(prefix)) inside[path.substr(prefix.size())] = content;
    return inside;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    _files.clear();
    if (unloadAllLoadedObjects) _loaded.clear();
}

Untyped AssetBundle::Load(std::type_index type, const std::string& assetName) {
    Untyped& asset = _loaded[{type, assetName}];
    const Kind* kind = std::ranges::find(KINDS, type, &Kind::type);
    if (kind == std::end(KINDS)) return nullptr;

    for (const std::string_view extension : kind->extensions) {
        const auto file = _files.find(assetName + std::string(extension));
        if (!asset && file != _files.end()) engine::Dispensable(_name, [&] { asset = kind->make(assetName, file->second); });
    }
    return asset;
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::set<std::string> names;
    for (const auto& [path, content] : _files) names.insert(std::filesystem::path(path).replace_extension().string());
    return {names.begin(), names.end()};
}

} // namespace pumvale
