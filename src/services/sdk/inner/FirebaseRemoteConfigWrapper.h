#pragma once

#include "foundation/base/SingletonBase.h"
#include "platform/RemoteConfigService.h"
#include "services/sdk/IQuonFirebaseRemoteConfig.h"

namespace pumvale::ThirdInnerSdk {

/// The remote values, fetched once in a run. There are none until the analytics service has started.
class FirebaseRemoteConfigWrapper final : public SingletonBase<FirebaseRemoteConfigWrapper>, public ThirdSdk::IQuonFirebaseRemoteConfig {
public:
    /// Starts the fetch. It runs on the analytics service's thread, so the defaults must be set before start-up.
    void Init();
    void SetDefault(const engine::Json::Members& dictCfg) override { _defaultCfg = dictCfg; }

private:
    friend SingletonBase;
    FirebaseRemoteConfigWrapper() = default;

    std::optional<std::string> Find(const std::string& key) const override;
    static void FetchCfgComplete(const platform::RemoteConfigService::FetchResult& result);

    engine::Json::Members _defaultCfg;
};

} // namespace pumvale::ThirdInnerSdk
