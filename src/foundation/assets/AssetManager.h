#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/scene/Prefab.h"

#include <string>

namespace pumvale {

/// What loading a `T` gives: a shared resource, or the prefab itself. Either is false when the asset is missing.
template <class T>
using Asset = std::conditional_t<std::is_same_v<T, engine::Prefab>, T, std::shared_ptr<T>>;

/// Loads shipped assets by resource path, at once or on a later frame (which needs `Core`), and hands them to a callback.
/// A missing asset is a warning and a malformed one an error; for both the callback gets null.
class AssetManager {
public:
    template <class T>
    static void LoadResource(std::string url, engine::Delegate<void(Asset<T>)> callback, bool isAysnc) {
        Run(engine::Action::Unowned([url = std::move(url), callback = std::move(callback)] { callback(LoadNow<T>(url)); }), isAysnc);
    }

    template <class T>
    static void LoadResource(std::string url, engine::Delegate<void(Asset<T>, const std::string& url)> callback, bool isAysnc) {
        Run(engine::Action::Unowned([url = std::move(url), callback = std::move(callback)] { callback(LoadNow<T>(url), url); }), isAysnc);
    }

    template <class T>
    static Asset<T> LoadNow(std::string_view url) {
        Asset<T> asset;
        engine::Dispensable(url, [&] {
            if constexpr (std::is_same_v<T, engine::Prefab>)
                asset = T::Load(url);
            else
                asset = engine::Resources::Load<T>(url);
        });
        if (!asset) engine::Log::Warning("Failed to load resource   {}", url);
        return asset;
    }

private:
    static void Run(engine::Action load, bool isAysnc);
};

} // namespace pumvale
