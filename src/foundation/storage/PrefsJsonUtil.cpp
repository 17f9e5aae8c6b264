/*
 * Moves text that failed to parse to another key, so that the next read finds no entry instead of
 * failing again.
 */
#include "foundation/storage/PrefsJsonUtil.h"

#include "engine/base/Log.h"

namespace pumvale {

void PrefsJsonUtil::SetAside(std::string_view key, std::string_view text, std::string_view problem) {
    const std::string asideKey = fmt::format("{}_unreadable", key);
    engine::Log::Warning("@PrefsJsonUtil can't read {}, kept as {}: {}", key, asideKey, problem);
    // Written before the original is deleted; a later unreadable text under the same key replaces
    // it.
    engine::Settings::SetString(asideKey, text);
    engine::Settings::DeleteKey(key);
}

} // namespace pumvale
