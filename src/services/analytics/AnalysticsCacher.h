#pragma once

#include "engine/base/Json.h"
#include "engine/base/Object.h"
#include "foundation/base/SingletonBase.h"

#include <deque>
#include <string>

namespace pumvale {

/// An event that was built before the services were set up.
struct AnalysticsEvtPair {
    std::string nameEvt;
    engine::Json dictParams;
    int typeSdk = 0;

    static std::string GenEvtPairString(const std::string& name, const engine::Json& dictParams, int typeSdk);
    static AnalysticsEvtPair GenEvtPairObj(const std::string& strJson);
};

/// Keeps the earliest events until the services are ready, and then replays them a few at a time.
class AnalysticsCacher final : public SingletonBase<AnalysticsCacher>, public engine::Object {
public:
    /// Dropped once the cache has been validated.
    void AppendCache(const std::string& name, const engine::Json& dictParams, int typeSdk);
    /// Starts the replay. Only the first call acts.
    void ValidateCache();
    void OnProcessTicker();

private:
    friend SingletonBase;
    AnalysticsCacher() = default;

    static constexpr int PROCESS_CNT_PER_TICKER = 6;

    std::deque<std::string> _lstCache;
    bool _isValidated = false;
};

} // namespace pumvale
