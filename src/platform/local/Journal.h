#pragma once

#include "engine/base/Json.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace platform {

/// `analytics.jsonl`, where the stand-ins write what real services would send away, an object to a line. Safe from any thread.
class Journal {
public:
    /// The file stays below this: before it gets there, its older half goes.
    static constexpr std::uintmax_t MAX_BYTES = 5'000'000;

    /// Without a folder it writes nothing.
    explicit Journal(const std::filesystem::path& dataFolder);

    void Record(std::string_view service, std::string_view event, const engine::Json::Members& params = {});
    /// From now on nothing is recorded.
    void Close();

private:
    void Append(const std::string& line) const;
    void DropOlderHalf(std::uintmax_t size) const;

    std::mutex _mutex;
    std::filesystem::path _file;
};

} // namespace platform
