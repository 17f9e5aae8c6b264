#include "foundation/bundle/AsyncABLoader.h"

#include "engine/base/Log.h"
#include "foundation/base/Core.h"
#include "foundation/bundle/AssetBundle.h"
#include "foundation/bundle/AssetFileUtil.h"
#include "foundation/extend/Collections.h"

namespace pumvale {
namespace {

/// Null also when the file cannot be read or deciphered.
std::shared_ptr<AssetBundle> CreateBundle(const std::string& path) {
    std::shared_ptr<AssetBundle> bundle;
    const auto create = [&bundle](const std::filesystem::path& file, const Bytes& bytes) {
        if (bytes) bundle = AssetBundle::LoadFromMemory(file.filename().string(), *bytes);
    };
    engine::Guarded(path, [&] { AssetFileUtil::FetchRawBytesInStreamAsync(path, calleeStrBytes2Void::Unowned(create), true); });
    return bundle;
}

} // namespace

std::map<std::string, AsyncABLoader::Request> AsyncABLoader::_dictLoaders;

void AsyncABLoader::Load(const std::string& path, calleeStrAB2Void onLoaded, bool foceSync) {
    if (!_dictLoaders.contains(path)) _lstWait4Loading.push_back(path);
    Request& request = _dictLoaders[path];
    request.foce2Sync |= foceSync;
    request.calleeComplete.push_back(std::move(onLoaded));
    ProcessLoading();
}

void AsyncABLoader::ProcessLoading() {
    const auto cntLoading = std::ssize(_dictLoaders) - std::ssize(_lstWait4Loading);
    if (cntLoading >= MaxLoadingCnt || _lstWait4Loading.empty()) return;
    Core& host = *Core::inst();
    host.StartRoutine(Run(QuonListExtend::Shift(_lstWait4Loading)));
}

engine::Routine AsyncABLoader::Run(std::string path) {
    std::shared_ptr<AssetBundle> bundle;
    if (_dictLoaders.at(path).foce2Sync) {
        bundle = CreateBundle(path);
    } else {
        for (int cntRetry = 0; !bundle && cntRetry <= MaxRetryCnt; ++cntRetry) {
            co_await engine::NextFrame();
            bundle = CreateBundle(path);
        }
        if (!bundle) engine::Guarded(path, [&] { AnalysticError(path); });
    }
    HandleABComplete(path, bundle);
}

void AsyncABLoader::HandleABComplete(const std::string& path, const std::shared_ptr<AssetBundle>& bundle) {
    const auto finished = _dictLoaders.extract(path);
    for (const calleeStrAB2Void& callee : finished.mapped().calleeComplete) engine::Guarded(path, [&] { callee(path, bundle); });
    ProcessLoading();
}

} // namespace pumvale
