/*
 * Shares one download among everyone who asks for the same address. A request puts its address in
 * `_lstPenddingUrl` and its callback in `_dictCallee`; `Process` then gives the oldest address to
 * a loader, and `OnLoad` hands out the bytes and calls `Process` again. `Init` must come before
 * the first request, because `LoadHandle` throws without a ticker.
 */
#include "foundation/bundle/LoaderCluster.h"

#include "engine/base/Log.h"
#include "foundation/extend/Collections.h"

namespace pumvale {

void LoaderCluster::Init(engine::Ref<engine::Component> ticker, calleeUrl2Headers url2Headers, calleeRequireHeaders requireHeaders) {
    _loaderTicker = ticker;
    _calleeUrl2Headers = std::move(url2Headers);
    _calleeRequireHeaders = std::move(requireHeaders);
}

engine::HttpHeaders LoaderCluster::HeadersFor(const std::string& url) {
    return _calleeRequireHeaders(url) ? _calleeUrl2Headers(url) : engine::HttpHeaders();
}

void LoaderCluster::LoadHandle(const std::string& url, const Callee& callee) {
    if (!_loaderTicker) throw std::logic_error("@LoaderCluster has no ticker to run its downloads");
    // A running address has already left the queue, so a late request only adds its callback.
    if (!IsLoading(url)) QuonListExtend::AddSole(_lstPenddingUrl, url);
    QuonListExtend::AddSole(_dictCallee[url], callee);
    Process();
}

void LoaderCluster::Forget(const std::string& url, const Callee& callee) {
    QuonListExtend::RemoveSole(_dictCallee[url], callee);
    // The lookup above creates an entry for an unknown address; it is empty and is erased below.
    if (!_dictCallee[url].empty()) return;
    _dictCallee.erase(url);
    QuonListExtend::RemoveSole(_lstPenddingUrl, url);
}

bool LoaderCluster::IsLoading(std::string_view url) const {
    return std::ranges::find(_lstLoader, url, &ClusterLoader::url) != _lstLoader.end();
}

void LoaderCluster::Process() {
    if (_lstPenddingUrl.empty() || _lstLoader.size() >= MAX_LODER_CNT) return;
    if (_lstLoaderIdle.empty()) _lstLoaderIdle.emplace_back();
    // Splicing moves the list node itself, so references to the loader stay valid.
    _lstLoader.splice(_lstLoader.end(), _lstLoaderIdle, _lstLoaderIdle.begin());
    _lstLoader.back().Load(QuonListExtend::Shift(_lstPenddingUrl));
}

void LoaderCluster::OnLoad(ClusterLoader& loader) {
    const auto running = std::ranges::find(_lstLoader, loader.url(), &ClusterLoader::url);
    if (running == _lstLoader.end()) return;

    // The books are closed first, so that a callback may ask for the same address again.
    const std::string url = loader.url();
    const Bytes bytes = loader.bytes();
    const std::vector<Callee> callees = std::move(_dictCallee[url]);
    _dictCallee.erase(url);
    loader.DestoryCurLoader();
    _lstLoaderIdle.splice(_lstLoaderIdle.end(), _lstLoader, running);

    for (const Callee& callee : callees) {
        engine::Guarded("A download's callback", [&] {
            if (const auto* withUrl = std::get_if<calleeStrBytes2Void>(&callee))
                (*withUrl)(url, bytes);
            else
                std::get<calleeBytes2Void>(callee)(bytes);
        });
    }
    Process();
}

} // namespace pumvale
