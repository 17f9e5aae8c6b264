/*
 * Puts something unexpected in the place of a save, its log, its copy or its lock, and checks what
 * the next start reads and what it leaves untouched. The money tells where a game came from: 600
 * is the save itself, 500 the copy in .good and 400 the older one in .good2. Most tests build on
 * the fixture that makes these three, then open the save, look at the warnings and compare the
 * files on disk after Close. Its alarm ends the process if an open blocks.
 */
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Saves.h"
#include "support/Disks.h"
#include "support/Errors.h"
#include "support/Frames.h"

#include <sqlite3.h>

// Saves that are not what they seem: things other than files in their places, another program's database, and a save that
// cannot be opened at the start.
namespace engine {
namespace {

/// Three starts, of 400, 500 and 600 money: the save holds 600, its copies 500 and 400.
class StrangeSaves : public Saves {
protected:
    StrangeSaves() {
        for (const int money : {400, 500, 600}) {
            Settings::Open(file);
            // Written by the Open of the next round, which then keeps it as its copy. The last
            // value, 600, is written by Close, and no start has copied it yet.
            Settings::SetInt("money", money);
        }
        Settings::Close();
        // A start that waits on a file fails rather than hang the tests.
        alarm(60);
    }
    // The alarm belongs to the process, not to the test. Left pending, it would end the run in the
    // middle of a later test.
    ~StrangeSaves() override { alarm(0); }
};

// The folder inside keeps the place from being empty, so a plain remove fails on it and no rename
// can replace it.
void MakeFolder(const fs::path& place) {
    fs::remove(place);
    fs::create_directories(place / "inside");
}

struct NotAFile {
    const char* name;
    // The save and its copy exist when this is called on their places, so it has to replace a
    // file.
    void (*make)(const fs::path& place);
    // The words that warnings and errors use for it.
    const char* kind;
    fs::file_type type;
};

constexpr NotAFile NOT_FILES[] = {{"Fifo", MakeFifo, "a FIFO", fs::file_type::fifo},
                                  {"Folder", MakeFolder, "a folder", fs::file_type::directory}};

class NotFiles : public StrangeSaves, public testing::WithParamInterface<NotAFile> {};

// Opening a FIFO for reading waits until something writes to it, so a start has to find out what
// stands there before it opens it. The second round begins with the save that the first one
// recovered.
TEST_P(NotFiles, InThePlaceOfTheSaveOrItsJournalGoAsideUnopenedAndTheCopyTakesTheirPlace) {
    for (const char* part : {"", "-wal"}) {
        const fs::path place = Beside(file, part);
        GetParam().make(place);

        Settings::Open(file);

        EXPECT_EQ(Settings::GetInt("money"), 500) << part;
        const fs::path aside = Beside(file, fmt::format(".damaged{}", part));
        // Asking for the status does not open the FIFO, so this check cannot block.
        EXPECT_EQ(fs::status(aside).type(), GetParam().type) << part;
        ASSERT_EQ(warnings.size(), 1) << part;
        EXPECT_THAT(warnings[0], testing::HasSubstr(GetParam().kind));
        EXPECT_THAT(warnings[0], testing::HasSubstr(aside.string()));
        Settings::Close();
        // The next round counts its own warnings and expects the unnumbered name again, so both
        // the list and the aside are cleared. The folder is not empty and needs remove_all.
        warnings.clear();
        fs::remove_all(aside);
    }
}

TEST_P(NotFiles, InThePlaceOfACopyArePassedOverForTheNextAndLeftAlone) {
    // The 500 is lost with the file that stood here, which leaves the 400 in .good2 as the newest
    // sound state.
    GetParam().make(Beside(file, ".good"));
    ReplaceFile(file, "this is no database");

    Settings::Open(file);

    EXPECT_EQ(Settings::GetInt("money"), 400);
    ASSERT_EQ(warnings.size(), 2) << "the recovery, then the copy that cannot be kept";
    EXPECT_THAT(warnings[0], testing::HasSubstr(fmt::format("{} is {}, not a file, and was passed over", Beside(file, ".good").string(),
                                                            GetParam().kind)));
    EXPECT_THAT(warnings[0], testing::HasSubstr("the copy of the start before it"));
    Settings::Close();
    EXPECT_NE(fs::status(Beside(file, ".good")).type(), fs::file_type::regular);
    EXPECT_EQ(SaveFile::Peek(Beside(file, ".good2")).at("money"), Settings::Value(400)) << "the copies go on under the other name";
}

// Without the lock nothing keeps a second copy of the game out. The save may be read, but the 700
// must reach the disk neither during play nor at Close.
TEST_P(NotFiles, InThePlaceOfTheLockLeaveTheSaveReadButUnwritten) {
    GetParam().make(Beside(file, ".lock"));
    test::ExpectError(fmt::format("{} is {}, not a file", Beside(file, ".lock").string(), GetParam().kind));

    Settings::Open(file);
    EXPECT_EQ(Settings::GetInt("money"), 600);
    Settings::SetInt("money", 700);
    test::RunSeconds(6);
    Settings::Close();

    EXPECT_EQ(SaveFile::Peek(file).at("money"), Settings::Value(600));
}

INSTANTIATE_TEST_SUITE_P(Saves, NotFiles, testing::ValuesIn(NOT_FILES), [](const auto& info) { return std::string(info.param.name); });

// Removes the old file first, so the statements run in a new database and not in the save.
void MakeDatabase(const fs::path& place, const char* sql) {
    fs::remove(place);
    sqlite3* database = nullptr;
    sqlite3_open(place.c_str(), &database);
    const int result = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    // Closes before the throw, so a failed statement does not leave the connection open. Once
    // closed, the one file holds the whole database and can be compared byte by byte.
    sqlite3_close(database);
    if (result != SQLITE_OK) throw std::runtime_error("no database made");
}

// The file is sound as far as SQLite is concerned, and only its tables show that it is not a save.
// Its bytes are read before Open, to show that nothing was written into it.
TEST_F(StrangeSaves, AnotherProgramsDatabaseIsSetAsideAndTheCopyTakesItsPlace) {
    MakeDatabase(file, "CREATE TABLE photos (name TEXT, taken INTEGER); INSERT INTO photos VALUES ('beach', 1)");
    const std::string foreign = ReadFile(file);

    Settings::Open(file);

    EXPECT_EQ(Settings::GetInt("money"), 500);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_THAT(warnings[0], testing::HasSubstr("another program's tables"));
    EXPECT_TRUE(ReadFile(Beside(file, ".damaged")) == foreign);
}

TEST_F(Saves, AnEmptyDatabaseIsANewGameWithoutAWord) {
    // Setting the version makes SQLite write a header, so the file is a valid database of more
    // than zero bytes but without a table.
    MakeDatabase(file, "PRAGMA user_version = 1");

    Settings::Open(file);
    Settings::SetInt("money", 1);
    Settings::Close();

    EXPECT_THAT(warnings, testing::IsEmpty());
    EXPECT_EQ(SaveFile::Peek(file).at("money"), Settings::Value(1));
}

struct LateSave {
    const char* name;
    /// What the folder holds once it can be opened.
    bool holdsAGame;
};

class LateSaves : public StrangeSaves, public testing::WithParamInterface<LateSave> {};

// A folder that is not there yet, as a drive that has not come up: its place holds a file at the start, and the folder later.
TEST_P(LateSaves, AreOpenedAsAtAStartAndNeverWrittenOverByAGameThatDidNotComeFromThem) {
    // The game is given one path throughout, and only the link in the middle of it changes. When
    // the late folder holds a game, the path ends at the very save that the fixture made.
    const fs::path place = folder.path() / "drive";
    const fs::path late = place / file.filename();
    const fs::path drive = GetParam().holdsAGame ? folder.path() : folder.path() / "empty";
    fs::create_directories(drive);
    ReplaceFile(folder.path() / "not yet", "");
    // A relative target is looked up from the link's own folder, so this leads to the regular file
    // made above, and nothing can be opened beneath it.
    fs::create_symlink("not yet", place);
    test::ExpectError("progress cannot be saved");

    Settings::Open(late);
    EXPECT_FALSE(Settings::HasKey("money"));
    Settings::SetInt("money", 64);
    test::RunSeconds(6);
    // Removes the link and not what it leads to.
    fs::remove(place);
    fs::create_symlink(drive, place);
    Settings::SetInt("money", 65);
    test::RunSeconds(6);
    Settings::Close();

    if (GetParam().holdsAGame) {
        // The game with 65 began from nothing, so it must not replace the 600. The copy must still
        // be 500 as well, since a late opening that passed the save over may not push the older
        // states out.
        EXPECT_EQ(SaveFile::Peek(file).at("money"), Settings::Value(600));
        EXPECT_EQ(SaveFile::Peek(Beside(file, ".good")).at("money"), Settings::Value(500));
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("holds another game than the one being played")));
    } else {
        EXPECT_EQ(SaveFile::Peek(late).at("money"), Settings::Value(65)) << "a folder that held no save takes the game";
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, LateSaves, testing::Values(LateSave{"HoldingAGame", true}, LateSave{"HoldingNone", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrangeSaves, ADamagedSaveOnAFullDiskIsReadFromItsCopyAndSetAsideAsItWasOnceTheDiskHasRoom) {
    // One missing byte is enough for the save to count as damaged, so the start reads the 500 from
    // the copy.
    fs::resize_file(file, fs::file_size(file) - 1);
    const std::string damaged = ReadFile(file);
    std::optional<test::FullDisk> full(std::in_place);
    test::ExpectError("progress cannot be saved");

    Settings::Open(file);
    EXPECT_EQ(Settings::GetInt("money"), 500);
    Settings::SetInt("money", 501);
    test::RunSeconds(6);
    EXPECT_FALSE(fs::exists(Beside(file, ".damaged"))) << "nothing half copied is left";
    // From here there is room. The damaged save has to be set aside whole before the game is
    // written in its place, or its bytes would no longer match those read at the start.
    full.reset();
    test::RunSeconds(6);
    Settings::Close();

    EXPECT_TRUE(ReadFile(Beside(file, ".damaged")) == damaged);
    EXPECT_EQ(SaveFile::Peek(file).at("money"), Settings::Value(501)) << "the copy that play went on from takes the game";
}

} // namespace
} // namespace engine
