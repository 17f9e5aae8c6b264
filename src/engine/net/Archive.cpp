/*
 * Unpacks a zip archive held in memory, using libzip. `Unzip` checks the stated size of each entry
 * against the room left before `ReadEntry` allocates for it.
 */
#include "engine/net/Archive.h"

#include "engine/base/DataError.h"

#include <zip.h>

#include <memory>
#include <utility>

namespace engine {
namespace {

using Zip = std::unique_ptr<zip_t, void (*)(zip_t*)>;

Zip Open(std::string_view bytes) {
    // The 0 tells libzip not to free the bytes; it reads them in place, so they must outlive the
    // archive.
    zip_source_t* const source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Zip zip(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (zip) return zip;
    // Only a successful open takes over the source; after a failure it is still ours to free, and
    // null is accepted.
    zip_source_free(source);
    throw DataError("not a whole zip archive");
}

std::string ReadEntry(zip_t& zip, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(&zip, entry.index, 0), zip_fclose);
    std::string content(entry.size, '\0');
    // Reading on past the stated size finds an entry that lied about it, and has the checksum tested.
    char beyond = 0;
    // `zip_fread` returns -1 on failure, which the sign-aware comparison never takes for a size.
    if (!file || std::cmp_not_equal(zip_fread(file.get(), content.data(), content.size()), content.size()) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw DataError(std::string(entry.name) + " is damaged");
    return content;
}

} // namespace

std::map<std::string, std::string> Unzip(std::string_view archive, std::size_t maxBytes) {
    if (archive.size() > maxBytes) throw DataError("the archive is too large");
    const Zip zip = Open(archive);

    std::map<std::string, std::string> files;
    std::size_t room = maxBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0) throw DataError("the archive's table of contents is damaged");
        // With 100 bytes allowed, entries of 60 and 50 fail at the second, which finds 40 left.
        // Subtracting cannot overflow as a running sum could.
        if (entry.size > room) throw DataError("the archive's content is too large");
        room -= entry.size;
        // A name ending in a slash is a folder. Of two entries with the same name, the later one
        // stays.
        if (!std::string_view(entry.name).ends_with('/')) files[entry.name] = ReadEntry(*zip, entry);
    }
    return files;
}

} // namespace engine
