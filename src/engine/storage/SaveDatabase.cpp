/*
 * Opens, checks, reads and prepares the SQLite database of the save, with `Checked` turning a
 * failed result code into `SqlError`. `SaveFile::OpenChecked` runs the steps in order: whole pages
 * are checked before SQLite opens the file, then the connection is held alone, checked, prepared,
 * read and probed for writing. `CheckOurs` has to come before `Prepare`, which makes the very
 * table that it looks for.
 */
#include "engine/storage/SaveDatabase.h"

#include "engine/base/Log.h"
#include "engine/storage/FileKind.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <fstream>

namespace engine::savedb {

namespace fs = std::filesystem;

// `code` keeps the low byte of an extended result, so that callers can compare it with primary
// codes: 261 is 0x105, which leaves 5, SQLITE_BUSY.
SqlError::SqlError(int result) : std::runtime_error(sqlite3_errstr(result)), code(result & 0xFF) {}

bool SqlError::isDamage() const {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

int Checked(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(result);
    return result;
}

Connection Connect(const fs::path& file, int flags) {
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // Owned before the result is checked, as SQLite mostly hands back a handle even when opening
    // fails, and that has to be closed too.
    Connection database(raw, &sqlite3_close);
    Checked(result);
    return database;
}

Connection ConnectUnchanging(const fs::path& file) {
    if (const auto kind = NotAFile(file)) throw std::runtime_error(fmt::format("{} is {}, not a file", file.string(), *kind));
    std::string uri = "file:";
    // With every byte escaped, a `?`, `#` or `%` in the path cannot be read as part of the URI:
    // `a?b` becomes `%61%3F%62`.
    for (const unsigned char c : file.string()) uri += fmt::format("%{:02X}", c);
    return Connect(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

void Execute(sqlite3* database, const char* sql) {
    Checked(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Statement::Statement(sqlite3* database, const char* sql) {
    Checked(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
}

Statement::~Statement() {
    sqlite3_finalize(_statement);
}

bool Statement::NextRow() {
    return Checked(sqlite3_step(_statement)) == SQLITE_ROW;
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // The length is asked for after the text, since fetching the text may convert the value and
    // change its size.
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : "";
}

std::optional<Settings::Value> Statement::Value(int column) const {
    const int type = sqlite3_column_type(_statement, column);
    if (type == SQLITE_TEXT) return Text(column);
    // A double holds every 32-bit integer exactly, so the range test is sound: 2147483648 is one
    // too many and gives none, as do a blob and a NULL.
    const double number = sqlite3_column_double(_statement, column);
    if (type == SQLITE_INTEGER && number >= INT32_MIN && number <= INT32_MAX) return static_cast<int>(number);
    if (type == SQLITE_FLOAT && std::abs(number) <= FLT_MAX) return static_cast<float>(number);
    return std::nullopt;
}

void Statement::Bind(int index, int value) {
    sqlite3_bind_int(_statement, index, value);
}

void Statement::Bind(int index, float value) {
    sqlite3_bind_double(_statement, index, value);
}

void Statement::Bind(int index, const std::string& text) {
    // SQLite keeps the pointer and makes no copy, so the text must outlive the step; `Run` steps
    // before its arguments can go.
    sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void Statement::Reset() {
    // SQLite refuses new bindings on a statement that was stepped and not reset, so the next `Run`
    // depends on this.
    sqlite3_reset(_statement);
}

Values ReadAll(sqlite3* database) {
    Values values;
    Statement rows(database, "SELECT key, value FROM settings");
    while (rows.NextRow()) {
        if (auto value = rows.Value(1))
            values[rows.Text(0)] = std::move(*value);
        else
            Log::Warning("the saved {} is of a type or size that the store never writes, and reads as absent", rows.Text(0));
    }
    return values;
}

void Check(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    check.NextRow();
    std::string verdict = check.Text(0);
    if (verdict == "ok") return;
    std::ranges::replace(verdict, '\n', ' ');
    throw Damage(fmt::format("failed its check ({})", verdict));
}

void CheckOurs(sqlite3* database) {
    // Gives 1 only when there are tables and none is named `settings`; a file without tables
    // passes, and so does one with `settings` among others.
    Statement foreign(database, "SELECT EXISTS (SELECT 1 FROM sqlite_schema WHERE type = 'table') AND"
                                " NOT EXISTS (SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'settings')");
    foreign.NextRow();
    if (foreign.Text(0) == "1") throw Damage("holds another program's tables, not the game's settings");
}

void HoldAlone(sqlite3* database) {
    Execute(database, "PRAGMA locking_mode=EXCLUSIVE");
}

void Prepare(sqlite3* database) {
    // `value` has no declared type, so SQLite stores integers, floats and text as they were bound,
    // and `Statement::Value` can tell them apart.
    Execute(database, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void ProbeWrite(sqlite3* database) {
    // The DELETE matches no row, yet still has to start a write, which is where a file that cannot
    // be written fails.
    Execute(database, "BEGIN; DELETE FROM settings WHERE 0");
    Execute(database, "ROLLBACK");
}

namespace {

/// The size of the file's pages that its header gives, or 0 when it gives none that SQLite would take.
std::uintmax_t PageSize(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::array<unsigned char, 18> start{};
    if (!stream.read(reinterpret_cast<char*>(start.data()), start.size())) return 0;
    // The size is big-endian, so bytes 0x10 0x00 give 4096; 65536 does not fit in two bytes, and
    // is stored as 1.
    const std::uintmax_t size = start[16] == 0 && start[17] == 1 ? 65'536 : start[16] << 8 | start[17];
    return std::has_single_bit(size) && size >= 512 ? size : 0;
}

} // namespace

void CheckWholePages(const fs::path& file, bool isJournalled) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    // A page size of 0 skips the check. With pages of 4096, a file of 10000 bytes leaves 1808
    // over, and counts as cut.
    const std::uintmax_t page = missing || isJournalled ? 0 : PageSize(file);
    if (page > 0 && size % page != 0) throw Damage(fmt::format("is cut short inside a page, at {} bytes", size));
}

} // namespace engine::savedb
