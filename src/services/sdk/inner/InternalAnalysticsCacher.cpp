/*
 * Stores events as JSON text in a first-in, first-out queue and replays them through the main
 * thread. Each replay run sends one event and queues the next run while events remain, so a long
 * backlog does not fill a single run.
 */
#include "services/sdk/inner/InternalAnalysticsCacher.h"

#include "services/sdk/inner/InnerSdk.h"

namespace pumvale::ThirdInnerSdk {

using engine::Json;

std::string InternalAnalysticsEvtPair::GenEvtPairString(const std::string& name, const Json& dictParams) {
    return Json(Json::Members{{"nameEvt", name}, {"dictParams", dictParams}}).Dump();
}

InternalAnalysticsEvtPair InternalAnalysticsEvtPair::GenEvtPairObj(const std::string& strJson) {
    const Json record = Json::Parse(strJson);
    return {record["nameEvt"].AsString(), record["dictParams"]};
}

void InternalAnalysticsCacher::AppendCache(const std::string& name, const Json& dictParams) {
    _lstCache.push_back(InternalAnalysticsEvtPair::GenEvtPairString(name, dictParams));
}

std::optional<InternalAnalysticsEvtPair> InternalAnalysticsCacher::PopCache() {
    if (!HasCache()) return std::nullopt;
    // Moved out first, because pop_front destroys the element.
    const std::string oldest = std::move(_lstCache.front());
    _lstCache.pop_front();
    return InternalAnalysticsEvtPair::GenEvtPairObj(oldest);
}

void InternalAnalysticsCacher::QueueReplay(Sender send) {
    Queue([this, send = std::move(send)] {
        // An empty cache is no error: with two replays under way, the one that finds nothing left
        // simply ends.
        if (const auto event = PopCache()) send(*event);
        if (HasCache()) QueueReplay(send);
    });
}

} // namespace pumvale::ThirdInnerSdk
