#pragma once

#include "foundation/base/DelegateDef.h"
#include "foundation/base/SingletonMonoBase.h"
#include "foundation/bundle/AssetBundle.h"

#include <set>

namespace pumvale {

/// What the game plugs in for embedded bundles: how to load one, and how to show that the player is waiting for one.
struct EmbedABBridge {
    using AsyncLoadAbInStreamingAsset = engine::Delegate<void(const std::string& path, calleeStrAB2Void onLoaded)>;

    static inline calleeVoid OnABLoadBegin, OnABLoadEnd;
    static inline AsyncLoadAbInStreamingAsset AsyncLoad;
};

/// An embedded bundle, as scene data lists it.
struct EmbedAssetPack {
    std::string packName;
    int cntAssets = 0;

    void Describe(engine::Fields& field) {
        field("packName", packName);
        field("cntAssets", cntAssets);
    }
};

/// An embedded asset, as scene data lists it.
struct EmbedAssetItem {
    std::string name;
    std::string path;

    void Describe(engine::Fields& field) {
        field("name", name);
        field("path", path);
    }
};

/// The base of a scene singleton that serves assets out of the bundles shipped under "EmbedAssets/".
template <class T>
class EmbeddedABBase : public SingletonMonoBase<T> {
public:
    static constexpr char ROOT_EMBED_ASSETS_IN_STREAMING[] = "EmbedAssets/";

    template <class A>
    using OnAsset = calleeT2Void<std::shared_ptr<A>>;

    /// Calls back when the load is over, also when it failed. Unless `silence`, the player is shown that it is going on.
    void LoadPack(const std::string& packName, calleeVoid OnPackLoaded, bool silence) {
        if (_cacheAb.contains(packName)) return OnPackLoaded();
        if (!EmbedABBridge::AsyncLoad) throw std::logic_error("@EmbeddedABBase EmbedABBridge has no loader");
        if (!silence) {
            _lstWaitingPack.insert(packName);
            EmbedABBridge::OnABLoadBegin();
        }
        const auto finish = [packName, OnPackLoaded = std::move(OnPackLoaded)](const std::string&, std::shared_ptr<AssetBundle> bundle) {
            if (bundle) _cacheAb[packName] = std::move(bundle);
            _lstWaitingPack.erase(packName);
            if (_lstWaitingPack.empty()) EmbedABBridge::OnABLoadEnd();
            OnPackLoaded();
        };
        EmbedABBridge::AsyncLoad(ROOT_EMBED_ASSETS_IN_STREAMING + packName, calleeStrAB2Void::Unowned(finish));
    }

    void BackgroundLoadPack(const std::string& packName) { LoadPack(packName, nullptr, true); }

    void UnloadPack(const std::string& name, bool unloadAllLoadedObjects) {
        if (const auto cached = _cacheAb.extract(name)) cached.mapped()->Unload(unloadAllLoadedObjects);
    }

    /// Loads the pack first if need be.
    template <class A>
    void LoadAsset(const std::string& packName, const std::string& assetName, OnAsset<A> OnAssetReady) {
        LoadPack(packName, {this, [=, this] { FetchAssetInCacheAsync<A>(packName, assetName, OnAssetReady); }}, true);
    }

    /// Null when the pack is not loaded or has no such asset.
    template <class A>
    std::shared_ptr<A> FetchAssetInCache(const std::string& packName, const std::string& nameAssets) {
        const auto cached = _cacheAb.find(packName);
        return cached == _cacheAb.end() ? nullptr : cached->second->template LoadAsset<A>(nameAssets);
    }

    /// Answers on a later frame, or with null at once when the pack is not loaded.
    template <class A>
    void FetchAssetInCacheAsync(const std::string& packName, const std::string& nameAssets, OnAsset<A> callback) {
        if (!_cacheAb.contains(packName)) return callback(nullptr);
        this->CallAfter(0, {this, [=, this] { callback(FetchAssetInCache<A>(packName, nameAssets)); }});
    }

    template <class A>
    void FetchAssetInCacheAsync(const std::string& packName, int idxAsset, OnAsset<A> callback) {
        FetchAssetInCacheAsync<A>(packName, std::to_string(idxAsset), std::move(callback));
    }

    /// Every `A` of the pack, on a later frame. Throws `std::out_of_range` when the pack is not loaded.
    template <class A>
    void AsyncFetchAAInCache(const std::string& packName, calleeT2Void<std::vector<std::shared_ptr<A>>> callback) {
        const std::shared_ptr<AssetBundle> bundle = _cacheAb.at(packName);
        this->CallAfter(0, {this, [=] { callback(bundle->LoadAllAssets<A>()); }});
    }

    void Describe(engine::Fields& field) override {
        SingletonMonoBase<T>::Describe(field);
        field("_strPrefixPackName", _strPrefixPackName);
        field("_arrAssetHub", _arrAssetHub);
    }

protected:
    std::string _strPrefixPackName;
    std::vector<EmbedAssetPack> _arrAssetHub;

private:
    static inline std::map<std::string, std::shared_ptr<AssetBundle>> _cacheAb;
    /// The packs that the player is shown to be waiting for.
    static inline std::set<std::string> _lstWaitingPack;
};

} // namespace pumvale
