/*
 * Queues early events as JSON text and replays them in the order they came, over several runs of
 * the pipeline. `AnalysticsUtil::Init` must come before the replay, because an event leaves the
 * queue before it is sent and is dropped if there is no collector.
 */
#include "services/analytics/AnalysticsCacher.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "foundation/threading/CodePipeline.h"
#include "services/analytics/AnalysticsUtil.h"

namespace pumvale {

using engine::Json;

std::string AnalysticsEvtPair::GenEvtPairString(const std::string& name, const Json& dictParams, int typeSdk) {
    return Json(Json::Members{{"nameEvt", name}, {"dictParams", dictParams}, {"typeSdk", typeSdk}}).Dump();
}

AnalysticsEvtPair AnalysticsEvtPair::GenEvtPairObj(const std::string& strJson) {
    const Json record = Json::Parse(strJson);
    return {record["nameEvt"].AsString(), record["dictParams"], static_cast<int>(record["typeSdk"].AsInteger())};
}

// The parameters are written out now, so a replayed event keeps the values it was built with.
void AnalysticsCacher::AppendCache(const std::string& name, const Json& dictParams, int typeSdk) {
    if (!_isValidated) _lstCache.push_back(AnalysticsEvtPair::GenEvtPairString(name, dictParams, typeSdk));
}

void AnalysticsCacher::ValidateCache() {
    // `std::exchange` sets the flag and returns its old value, so a second call cannot queue a
    // second replay.
    if (std::exchange(_isValidated, true)) return;
    CodePipeline::Push4Invoke({this, &AnalysticsCacher::OnProcessTicker});
    engine::Log::Info("AnalysticsCacher validate @ {:.3f} sec", engine::Time::real());
}

void AnalysticsCacher::OnProcessTicker() {
    // With 14 events waiting, three runs send 6, 6 and 2.
    for (int sent = 0; sent < PROCESS_CNT_PER_TICKER && !_lstCache.empty(); ++sent) {
        const AnalysticsEvtPair event = AnalysticsEvtPair::GenEvtPairObj(_lstCache.front());
        _lstCache.pop_front();
        AnalysticsUtil::CollectEventNoCache(event.nameEvt, event.dictParams, event.typeSdk);
    }
    if (!_lstCache.empty()) CodePipeline::Push4Invoke({this, &AnalysticsCacher::OnProcessTicker});
}

} // namespace pumvale
