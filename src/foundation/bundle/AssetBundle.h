#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Resources.h"
#include "engine/render/Texture.h"

#include <map>
#include <vector>

namespace pumvale {

/// Assets that travel as one zip archive, held in memory. An asset's name is its path there without the extension.
/// It can hold `engine::TextAsset`s, `engine::AudioClip`s, `engine::Texture`s and UI packages.
class AssetBundle {
public:
    /// The most that a bundle may hold, packed or unpacked.
    static constexpr std::size_t MAX_BYTES = 64 << 20;

    /// Null, after a warning, for an archive that is damaged or too large.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string name, std::string_view bytes);

    const std::string& name() const { return _name; }
    /// The files below a folder, by their paths from there.
    std::map<std::string, std::string> FilesIn(const std::string& folder) const;

    /// Made once and shared after that. Null when it is missing, malformed or of another type.
    template <class A>
    std::shared_ptr<A> LoadAsset(const std::string& assetName) {
        return std::static_pointer_cast<A>(Load(typeid(A), assetName));
    }

    template <class A>
    std::vector<std::shared_ptr<A>> LoadAllAssets() {
        std::vector<std::shared_ptr<A>> assets;
        for (const std::string& assetName : AssetNames())
            if (auto asset = LoadAsset<A>(assetName)) assets.push_back(std::move(asset));
        return assets;
    }

    /// Lets go of the files, and of the assets made from them if asked. Whoever holds such an asset keeps it.
    void Unload(bool unloadAllLoadedObjects);

private:
    std::shared_ptr<void> Load(std::type_index type, const std::string& assetName);
    std::vector<std::string> AssetNames() const;

    std::string _name;
    std::map<std::string, std::string> _files;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _loaded;
};

} // namespace pumvale
