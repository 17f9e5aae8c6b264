/*
 * Plays short games against a save in a test folder and checks which values survive, when they
 * reach the disk and what a start makes of a broken file. The tests set values through Settings,
 * interrupt or damage something, open the same path again and look at the values, the files beside
 * the save and the collected warnings. Much rests on save.db.good, the copy a start keeps of the
 * save as it opened it: a value must live through one more Open before a recovery can bring it
 * back. Open without Close writes what is pending, so it serves as a restart.
 */
#include "engine/app/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Saves.h"
#include "support/Disks.h"
#include "support/Errors.h"
#include "support/Frames.h"

#include <map>

namespace engine {
namespace {

// A key keeps the type it was set with: the float 2 has no fraction, yet reading it as an integer
// gives the default. The delete comes after the Commit, so the second Open must not bring back the
// 1 that was already committed.
TEST_F(Saves, KeepValuesWithTheirTypesAndTheWrongTypeIsAbsent) {
    Settings::Open(file);
    Settings::SetInt("int", -7);
    Settings::SetFloat("float", 2);
    Settings::SetString("string", "12");
    Settings::SetInt("deleted", 1);
    Settings::Commit();
    Settings::DeleteKey("deleted");

    Settings::Open(file);

    EXPECT_EQ(Settings::GetInt("int"), -7);
    EXPECT_EQ(Settings::GetFloat("float"), 2);
    EXPECT_EQ(Settings::GetString("string"), "12");
    EXPECT_FALSE(Settings::HasKey("deleted"));
    EXPECT_EQ(Settings::GetInt("float", 99), 99);
    EXPECT_EQ(Settings::GetInt("string", 99), 99);
    EXPECT_EQ(Settings::GetString("int", "none"), "none");
    // The second wrong read of this key gives the default again but no new warning: four wrong
    // reads make three warnings, in the order of the first reads.
    EXPECT_EQ(Settings::GetInt("float", 99), 99);
    ASSERT_EQ(warnings.size(), 3) << "once for each key";
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("float is read as an integer but holds a fraction"),
                                               testing::HasSubstr("string is read as an integer but holds a text"),
                                               testing::HasSubstr("int is read as a text but holds an integer")));
}

TEST_F(Saves, AreWrittenWithinHalfASecondButALazyKeyAloneWaits) {
    Settings::Open(file);
    Settings::SaveLazily("played");
    Settings::SetInt("money", 1);
    test::RunSeconds(0.5f);
    EXPECT_EQ(OnDisk("money"), 1);

    // The lazy key is set once money is on disk, so no ordinary change is pending beside it. It is
    // missing after 4.9 seconds and there after 5.1, which pins its delay to about five seconds.
    Settings::SetInt("played", 1);
    test::RunSeconds(4.9f);
    EXPECT_EQ(OnDisk("played"), 0);
    test::RunSeconds(0.2f);
    EXPECT_EQ(OnDisk("played"), 1);
}

TEST_F(Saves, AreWrittenAtOnceOnFocusLossPauseAndQuit) {
    const std::function<void()> partings[] = {[] { Application::SetFocus(false); },
                                              [] { Application::SetPaused(PauseReason::Background, true); }, ShutDown};
    Settings::Open(file);
    int money = 0;
    // The money counts 1, 2, 3, so what one parting wrote cannot pass for the write of the next. A
    // single frame is run instead of the half second that an ordinary save may take. Nothing here
    // undoes a parting before the next one.
    for (const auto& part : partings) {
        Settings::SetInt("money", ++money);
        part();
        test::RunFrames(1);
        EXPECT_EQ(OnDisk("money"), money);
    }
}

TEST_F(Saves, AProcessKilledWhileItSavesLeavesAWholeFrame) {
    // The floor for the next round, since a saver goes on from what the last one left. If round 1
    // ends with 3 bought, round 2 must find at least 3 + 2 = 5; the saver may get further before
    // the kill, hence the comparison with GE.
    int saved = 0;
    for (int round = 1; round <= 12; ++round) {
        const pid_t saver = StartSaver(round);
        usleep(round * 170); // Only to vary the moment.
        Kill(saver);

        Settings::Open(file);
        EXPECT_GE(Settings::GetInt("bought"), saved + round);
        saved = Settings::GetInt("bought");
        // Both keys have to reach the disk in one write. A kill between two separate writes would
        // leave them unequal.
        EXPECT_EQ(Settings::GetInt("paid"), saved);
        // Lets go of the save, or the saver of the next round would be refused.
        Settings::Close();
    }
    EXPECT_FALSE(fs::exists(folder.path() / "save.db.damaged"));
}

TEST_F(Saves, ASecondProcessIsRefusedUntilTheFirstHasEnded) {
    const pid_t first = StartSaver(1);
    EXPECT_THAT([&] { Settings::Open(file); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another copy")));
    // Nothing but the kill happens between the refusal and the success, so the hold on the save
    // has to end with its process and must not depend on an orderly Close.
    Kill(first);
    EXPECT_NO_THROW(Settings::Open(file));
}

TEST_F(Saves, ADamagedFileIsMovedAsideAndTheCopyOfTheLastGoodStartIsUsed) {
    Settings::Open(file);
    Settings::SetInt("money", 500);
    // This start finds 500 in the save and keeps it as the copy. Without it the copy would date
    // from the first start, when there was no money yet.
    Settings::Open(file);
    Settings::Close();
    const std::string whole = ReadFile(file);

    const std::pair<std::string, std::string> cases[] = {
        {"this is no database", "save.db.damaged"}, {whole.substr(0, whole.size() / 2), "save.db.damaged2"}, {"", "save.db.damaged3"}};
    // The earlier asides stay in the folder, so the names count up: damaged, damaged2, damaged3.
    // The recovered save and its copy must hold 500 after each round for the next one to pass.
    for (const auto& [content, aside] : cases) {
        ReplaceFile(file, content);
        Settings::Open(file);
        EXPECT_EQ(Settings::GetInt("money"), 500) << aside;
        // The test for existence comes first, so a missing file is not read. A failing EXPECT_TRUE
        // also prints no file contents, where EXPECT_EQ would print both.
        EXPECT_TRUE(fs::exists(folder.path() / aside) && ReadFile(folder.path() / aside) == content) << aside;
        Settings::Close();
    }
}

// One row of the table below. The name becomes the end of the test's name, so it may hold only
// letters, digits and underscores and must be unique.
struct FileDamage {
    const char* name;
    /// Or else it was closed; either way its copy was kept as it was opened.
    bool wasKilled;
    // Gets the path of the save and runs when no process has it open. It is a plain function
    // pointer, so the lambdas in the table cannot capture anything.
    void (*apply)(const fs::path& file);
};

class DamagedSaves : public Saves, public testing::WithParamInterface<FileDamage> {};

TEST_P(DamagedSaves, AreMovedAsideWithTheirJournalAndTheCopyOfTheLastGoodStartTakesTheirPlace) {
    Settings::Open(file);
    Settings::SetInt("money", 500);
    // Spreads the save over at least five pages of 4096 bytes, so that cuts at 5000 and 8192 bytes
    // fall inside the file.
    Settings::SetString("filler", std::string(20'000, 'f'));
    Settings::Close();
    if (GetParam().wasKilled) {
        Kill(StartSaver(3));
    } else {
        // The copy is kept as this start opens the save, before 600 is set. A recovery must
        // therefore give 500, and a 600 would mean that the damaged file was read.
        Settings::Open(file);
        Settings::SetInt("money", 600);
        Settings::Close();
    }
    GetParam().apply(file);
    // Read before Open moves the files away, and keyed by the names they should get. The suffix
    // stays last, as in save.db.damaged-wal, because SQLite looks for a log under the database's
    // name plus -wal. If both files were deleted the map is empty, and the one warning is still
    // expected.
    std::map<std::string, std::string> damaged;
    for (const char* part : {"", "-wal"})
        if (fs::exists(Beside(file, part))) damaged[fmt::format("save.db.damaged{}", part)] = ReadFile(Beside(file, part));

    Settings::Open(file);

    EXPECT_EQ(Settings::GetInt("money"), 500);
    EXPECT_EQ(Settings::GetString("filler"), std::string(20'000, 'f'));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_THAT(warnings[0], testing::HasSubstr("the game goes on from the copy of the last good start"));
    for (const auto& [aside, content] : damaged) {
        EXPECT_THAT(warnings[0], testing::HasSubstr((folder.path() / aside).string()));
        EXPECT_TRUE(ReadFile(folder.path() / aside) == content) << aside;
    }
    Settings::Close();
    // The recovery must not use up the copy: it stays sound and still holds 500, ready for another
    // damage.
    const fs::path copy = folder.path() / "save.db.good";
    EXPECT_EQ(SaveFile::Verdict(copy), "ok");
    EXPECT_EQ(SaveFile::Peek(copy).at("money"), Settings::Value(500));
}

// Offset 4096 is the start of the second page. Bytes 18 and 19 are the write and read versions in
// the SQLite header: too high a write version still lets SQLite read the file, so that save must
// be turned down although its 600 could be read.
INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedSaves,
    testing::Values(FileDamage{"CutInsideAPage", false, [](const fs::path& file) { fs::resize_file(file, 4096 + 904); }},
                    FileDamage{"CutByOneByte", false, [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 1); }},
                    FileDamage{"CutAtAPage", false, [](const fs::path& file) { fs::resize_file(file, 2 * 4096); }},
                    FileDamage{"BitsFlippedInAPageHeader", false, [](const fs::path& file) { Overwrite(file, 4096, "\xFF\xFF"); }},
                    FileDamage{"WrittenByANewerSqlite", false, [](const fs::path& file) { Overwrite(file, 18, "\x03"); }},
                    FileDamage{"ReadableOnlyByANewerSqlite", false, [](const fs::path& file) { Overwrite(file, 19, "\x03"); }},
                    FileDamage{"Deleted", false, [](const fs::path& file) { fs::remove(file); }},
                    FileDamage{"DeletedButItsJournal", true, [](const fs::path& file) { fs::remove(file); }},
                    FileDamage{"DeletedWithItsJournal", true,
                               [](const fs::path& file) {
                                   // Removing a file that is not there returns false and does not
                                   // throw, so the list may name files that the killed game never
                                   // made.
                                   for (const char* part : {"", "-wal", "-shm"}) fs::remove(Beside(file, part));
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Saves, ACopyThatFailsItsCheckGivesWayToTheOneBefore) {
    // The second start copies 400 and the third copies 500, moving 400 one place back. With the
    // save and the newer copy both spoilt below, 400 is the newest value left.
    for (const int money : {400, 500, 600}) {
        Settings::Open(file);
        Settings::SetInt("money", money);
    }
    Settings::Close();
    ReplaceFile(file, "this is no database");
    ReplaceFile(folder.path() / "save.db.good", "nor is this");

    Settings::Open(file);

    EXPECT_EQ(Settings::GetInt("money"), 400);
    EXPECT_EQ(ReadFile(folder.path() / "save.db.damaged"), "this is no database");
    EXPECT_EQ(ReadFile(folder.path() / "save.db.damaged2"), "nor is this");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_THAT(warnings[0], testing::HasSubstr("the copy of the start before it"));
}

TEST_F(Saves, WithoutACopyADamagedSaveIsKeptAsideAndANewGameBegins) {
    ReplaceFile(file, "this is no database");

    // No start came before this one, so there is no copy to fall back on. The unreadable file must
    // still be kept, byte for byte.
    Settings::Open(file);

    EXPECT_FALSE(Settings::HasKey("money"));
    EXPECT_EQ(ReadFile(folder.path() / "save.db.damaged"), "this is no database");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_THAT(warnings[0], testing::HasSubstr("the game begins anew"));
}

TEST_F(Saves, AJournalSetAsideNeverTakesThePlaceOfOneSetAsideBefore) {
    Settings::Open(file);
    Settings::SetInt("money", 500);
    Settings::Open(file);
    Settings::Close();

    for (const char* content : {"the first journal", "the second journal"}) {
        // Leaves the journal without its save. In the second round only a journal bears the first
        // damaged name, so the search for a free name has to look at journals too, not just at
        // databases.
        fs::remove(file);
        ReplaceFile(Beside(file, "-journal"), content);
        Settings::Open(file);
        EXPECT_EQ(Settings::GetInt("money"), 500) << content;
        Settings::Close();
    }

    EXPECT_EQ(ReadFile(Beside(file, ".damaged-journal")), "the first journal");
    EXPECT_EQ(ReadFile(Beside(file, ".damaged2-journal")), "the second journal");
}

TEST_F(Saves, AFirstStartIsANewGameWithoutAWord) {
    Settings::Open(file);
    Settings::SetInt("money", 1);
    Settings::Close();

    EXPECT_THAT(warnings, testing::IsEmpty());
    // The copy shows the save as the start found it, so it is empty and does not hold the money
    // set afterwards.
    EXPECT_EQ(SaveFile::Peek(folder.path() / "save.db.good"), SaveFile::Values());
}

TEST_F(Saves, AFolderThatTakesNoFileIsReportedOnceAndTheGameGoesOn) {
    // A path that leads through a regular file cannot be created by any user, not even by root,
    // whom permissions would not stop.
    ReplaceFile(folder.path() / "file", "");
    test::ExpectError("progress cannot be saved");
    Settings::Open(folder.path() / "file/save.db");

    Settings::SetInt("money", 1);
    test::RunSeconds(6);

    EXPECT_EQ(Settings::GetInt("money"), 1);
}

struct DiskFault {
    const char* name;
    // Or else its folder is read-only.
    bool isFull;
    /// Or else from a moment in the game. A disk that is mounted read-only while a file is open still takes writes to that file.
    bool isAtStart;
};

class FaultyDisks : public Saves, public testing::WithParamInterface<DiskFault> {
protected:
    // Builds the fault in place, without a copy or a move. It lasts as long as the object does,
    // until the test resets it.
    void Break() {
        if (GetParam().isFull)
            fault.emplace(std::in_place_type<test::FullDisk>);
        else
            fault.emplace(std::in_place_type<test::ReadOnlyFolder>, folder.path());
    }

    // As a member of the derived fixture it is destroyed before the base, so the disk works again
    // before the base cleans up, even if a test ends early.
    std::optional<std::variant<test::FullDisk, test::ReadOnlyFolder>> fault;
};

TEST_P(FaultyDisks, AreReportedOnceWhilePlayGoesOnAndTheSaveIsWrittenWhenTheDiskWorksAgain) {
    if (!GetParam().isFull && !test::ReadOnlyFolder::MayMount()) GTEST_SKIP() << "this system allows no mounts";
    Settings::Open(file);
    Settings::SetInt("money", 500);
    if (GetParam().isAtStart) {
        // Writes the pending 500 and keeps a copy of it while the disk still works. The start
        // after Break then has something to read but cannot write.
        Settings::Open(file);
        Settings::Close();
        Break();
        Settings::Open(file);
        EXPECT_EQ(Settings::GetInt("money"), 500) << "the save was not read";
    } else {
        test::RunSeconds(1);
        Break();
    }
    // Once: a second error fails the test.
    test::ExpectError("progress cannot be saved");

    // Twenty seconds of play with a new value every 0.2 seconds: many saves fall due while the
    // disk fails, and they may raise one error between them.
    for (int money = 501; money <= 600; ++money) {
        Settings::SetInt("money", money);
        test::RunSeconds(0.2f);
    }
    EXPECT_EQ(Settings::GetInt("money"), 600);

    // No value is set after this, so the 600 reaches the disk only if the store tries again by
    // itself.
    fault.reset();
    test::RunSeconds(6);
    EXPECT_EQ(OnDisk("money"), 600);
    EXPECT_FALSE(fs::exists(folder.path() / "save.db.damaged")) << "a save that a broken disk cannot write is not damaged";
}

INSTANTIATE_TEST_SUITE_P(Saves, FaultyDisks,
                         testing::Values(DiskFault{"FullAtStart", true, true}, DiskFault{"FullLater", true, false},
                                         DiskFault{"ReadOnly", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine
