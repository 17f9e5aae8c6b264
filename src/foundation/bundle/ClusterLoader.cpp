#include "foundation/bundle/ClusterLoader.h"

#include "foundation/bundle/LoaderCluster.h"

namespace pumvale {

void ClusterLoader::Load(std::string url) {
    _strUrl = std::move(url);
    StartLoading(false);
}

void ClusterLoader::StartLoading(bool isErrorReload) {
    _errorCnt = isErrorReload ? _errorCnt + 1 : 0;
    DestoryCurLoader();
    _loadFail = false;
    _loader = std::make_unique<engine::HttpRequest>(_strUrl, LoaderCluster::HeadersFor(_strUrl));
    _routine = LoaderCluster::_loaderTicker->StartRoutine(LoadProcess());
}

void ClusterLoader::DestoryCurLoader() {
    if (LoaderCluster::_loaderTicker) LoaderCluster::_loaderTicker->StopRoutine(std::exchange(_routine, 0));
    _loader = nullptr;
}

Bytes ClusterLoader::bytes() const {
    return _loader && _loader->isComplete() && !_loadFail ? Bytes(_loader->body()) : std::nullopt;
}

/// The cluster never frees a loader, so this may hold `this` across its waits.
engine::Routine ClusterLoader::LoadProcess() {
    co_await engine::NextFrame();
    while (_loader->Poll()) co_await engine::NextFrame();
    _routine = 0;

    const bool hasError = !_loader->error().empty();
    if (!_loader->isComplete() && !hasError && _errorCnt < LoaderCluster::MAX_ERROR) {
        StartLoading(true);
    } else {
        _loadFail = hasError || !_loader->isComplete();
        LoaderCluster::inst().OnLoad(*this);
    }
}

} // namespace pumvale
