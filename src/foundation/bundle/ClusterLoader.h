#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/scene/Routine.h"
#include "foundation/base/DelegateDef.h"

namespace pumvale {

/// One download at a time for `LoaderCluster`. A connection that breaks off is tried again.
class ClusterLoader {
public:
    void Load(std::string url);
    void StartLoading(bool isErrorReload);
    /// Gives up the present attempt, without a report.
    void DestoryCurLoader();

    const std::string& url() const { return _strUrl; }
    /// Nothing until the download has succeeded.
    Bytes bytes() const;
    std::string text() const { return bytes().value_or(""); }
    float Progress() const { return _loader ? _loader->progress() : 0; }

private:
    engine::Routine LoadProcess();

    std::string _strUrl;
    std::unique_ptr<engine::HttpRequest> _loader;
    int _errorCnt = 0;
    bool _loadFail = false;
    engine::RoutineId _routine = 0;
};

} // namespace pumvale
