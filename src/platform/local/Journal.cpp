/*
 * Appends each event as one line of JSON, and cuts the file's older part away before it would
 * reach MAX_BYTES. `Record` holds the mutex throughout, and the two private methods rely on that.
 * An empty `_file` means that recording is off, and nothing turns it on again.
 */
#include "platform/local/Journal.h"

#include "engine/base/Log.h"

#include <fstream>

namespace platform {

namespace fs = std::filesystem;

Journal::Journal(const fs::path& dataFolder) {
    if (!dataFolder.empty()) _file = dataFolder / "analytics.jsonl";
}

void Journal::Record(std::string_view service, std::string_view event, const engine::Json::Members& params) {
    const std::scoped_lock lock(_mutex);
    if (_file.empty()) return;
    try {
        Append(engine::Json(engine::Json::Members{{"service", service}, {"event", event}, {"params", params}}).Dump() + '\n');
    } catch (const std::system_error& error) {
        engine::Log::Warning("No more events are recorded, as {} cannot be written: {}", _file.string(), error.what());
        _file.clear();
    }
}

void Journal::Close() {
    const std::scoped_lock lock(_mutex);
    _file.clear();
}

void Journal::Append(const std::string& line) const {
    // A cut leaves at most half the limit, so a line shorter than the other half still fits. It
    // also means that a file due for a cut is larger than half, so the subtraction in
    // `DropOlderHalf` cannot wrap.
    if (line.size() >= MAX_BYTES / 2) return;
    if (const std::uintmax_t size = fs::exists(_file) ? fs::file_size(_file) : 0; size + line.size() >= MAX_BYTES) DropOlderHalf(size);

    std::ofstream out(_file, std::ios::app);
    // Throws at once if the file did not open. `Record` catches that, as it does the filesystem
    // errors, since both derive from `std::system_error`.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out << line << std::flush;
}

void Journal::DropOlderHalf(std::uintmax_t size) const {
    std::ifstream in(_file);
    in.seekg(static_cast<std::streamoff>(size - MAX_BYTES / 2));
    // The seek may land inside a line, so the rest of that line is skipped. At 4,999,900 bytes a
    // line of 200 leads here, and the copy starts after the first line end from byte 2,499,900 on.
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');

    const fs::path shortened = fs::path(_file) += ".new";
    std::ofstream(shortened) << in.rdbuf();
    fs::rename(shortened, _file);
}

} // namespace platform
