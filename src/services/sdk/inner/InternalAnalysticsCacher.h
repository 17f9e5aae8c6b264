#pragma once

#include "engine/base/Json.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace pumvale::ThirdInnerSdk {

/// An event that waits for its service.
struct InternalAnalysticsEvtPair {
    std::string nameEvt;
    engine::Json dictParams;

    static std::string GenEvtPairString(const std::string& name, const engine::Json& dictParams);
    static InternalAnalysticsEvtPair GenEvtPairObj(const std::string& strJson);
};

/// Holds a service's events, in memory, until that service is ready.
class InternalAnalysticsCacher {
public:
    using Sender = std::function<void(const InternalAnalysticsEvtPair&)>;

    void AppendCache(const std::string& name, const engine::Json& dictParams);
    bool HasCache() const { return !_lstCache.empty(); }
    std::optional<InternalAnalysticsEvtPair> PopCache();

    /// Sends the events, oldest first, one in each queued run. Safe on any thread; the cache must live for the process.
    void QueueReplay(Sender send);

private:
    std::deque<std::string> _lstCache;
};

} // namespace pumvale::ThirdInnerSdk
