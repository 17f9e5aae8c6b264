/*
 * Writes the content to a draft beside the target, forces it to disk and renames it over the
 * target, which POSIX does in one step.
 */
#include "engine/storage/AtomicFile.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace engine {
namespace {

bool WriteThrough(const std::filesystem::path& file, std::string_view content) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "wb"), std::fclose);
    // `fwrite` returns 0 for an empty content, hence the separate test. `fsync` sees only what
    // `fflush` has passed on.
    return stream && (content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get()) == 1) &&
           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

} // namespace

void ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path draft = file.string() + ".part";
    if (WriteThrough(draft, content) && std::rename(draft.c_str(), file.c_str()) == 0) return;

    // Saved first, as `remove` may overwrite `errno`.
    const int reason = errno;
    std::remove(draft.c_str());
    throw std::system_error(reason, std::generic_category(), "Cannot write " + file.string());
}

} // namespace engine
