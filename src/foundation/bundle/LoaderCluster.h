#pragma once

#include "engine/scene/Component.h"
#include "foundation/base/SingletonBase.h"
#include "foundation/bundle/ClusterLoader.h"

#include <list>
#include <variant>

namespace pumvale {

/// Downloads, two at a time and in the order asked for. All who ask for one address share its download.
class LoaderCluster final : public SingletonBase<LoaderCluster> {
public:
    static constexpr std::size_t MAX_LODER_CNT = 2;
    /// How often a download that broke off is started again.
    static constexpr int MAX_ERROR = 3;

    using calleeUrl2Headers = engine::Delegate<engine::HttpHeaders(const std::string& url)>;
    using calleeRequireHeaders = engine::Delegate<bool(const std::string& url)>;
    /// Either kind gets nothing for a download that failed.
    using Callee = std::variant<calleeBytes2Void, calleeStrBytes2Void>;

    /// `ticker` hosts the downloads' routines, so it must outlive scene loads.
    static void Init(engine::Ref<engine::Component> ticker, calleeUrl2Headers url2Headers = {}, calleeRequireHeaders requireHeaders = {});

    void Load(const std::string& url, calleeBytes2Void callee) { LoadHandle(url, std::move(callee)); }
    void Load(const std::string& url, calleeStrBytes2Void callee) { LoadHandle(url, std::move(callee)); }
    void LoadHandle(const std::string& url, const Callee& callee);
    /// A download that has begun goes on, for nobody.
    void Cancel(const std::string& url, calleeBytes2Void callee) { Forget(url, std::move(callee)); }
    void Cancel(const std::string& url, calleeStrBytes2Void callee) { Forget(url, std::move(callee)); }

    bool IsLoading(std::string_view url) const;
    /// Of the oldest running download.
    float CurProgress() const { return _lstLoader.empty() ? 0 : _lstLoader.front().Progress(); }

    /// A loader has finished, for better or worse.
    void OnLoad(ClusterLoader& loader);

private:
    friend SingletonBase;
    friend ClusterLoader;

    LoaderCluster() = default;
    static engine::HttpHeaders HeadersFor(const std::string& url);
    void Forget(const std::string& url, const Callee& callee);
    void Process();

    static inline engine::Ref<engine::Component> _loaderTicker;
    static inline calleeUrl2Headers _calleeUrl2Headers;
    static inline calleeRequireHeaders _calleeRequireHeaders;

    std::map<std::string, std::vector<Callee>> _dictCallee;
    std::list<ClusterLoader> _lstLoader;
    std::list<ClusterLoader> _lstLoaderIdle;
    std::vector<std::string> _lstPenddingUrl;
};

} // namespace pumvale
