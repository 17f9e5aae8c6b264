#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/Saves.h"
#include "support/Disks.h"
#include "support/Errors.h"
#include "support/Frames.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <sys/mman.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>

// Saves taken from under the running game: deleted, replaced, written by another program, their log or their lock removed, and a file
// system that cannot map shared memory; and saves only touched, which are not taken.
namespace engine {
namespace {

/// Two starts, of 500 and then 600 money, and the second still running: the save holds 600 and its copy 500.
class TakenSaves : public Saves {
protected:
    TakenSaves() {
        Settings::Open(file);
        Settings::SetInt("money", 500);
        Settings::Open(file);
        Settings::SetInt("money", 600);
        test::RunSeconds(1);
        alarm(60);
    }
    ~TakenSaves() override { alarm(0); }

    /// Plays on after the save was taken: the money rises, and the game quits.
    static void PlayOnAndQuit() {
        Settings::SetInt("money", 700);
        test::RunSeconds(1);
        Settings::SetInt("money", 800);
        Settings::SetString("deep", "all that play holds");
        test::RunSeconds(1);
        Settings::Close();
    }

    /// What the next start reads.
    int NextStart(const std::string& key = "money") {
        Settings::Open(file);
        const int value = Settings::GetInt(key);
        Settings::Close();
        return value;
    }
};

struct Taking {
    const char* name;
    void (*apply)(const fs::path& file);
    /// What must be found beside the save afterwards: what took its place, kept aside as it was.
    fs::file_type aside;
};

const Taking TAKINGS[] = {
    {"FolderDeleted", [](const fs::path& file) { fs::remove_all(file.parent_path()); }, fs::file_type::not_found},
    {"SaveDeleted", [](const fs::path& file) { fs::remove(file); }, fs::file_type::not_found},
    {"SaveReplacedByText", [](const fs::path& file) { ReplaceFile(file, "a note to self"); }, fs::file_type::regular},
    {"SaveReplacedByAnEmptyFile", [](const fs::path& file) { ReplaceFile(file, ""); }, fs::file_type::not_found},
    {"SaveEmptiedWhereItIs", [](const fs::path& file) { fs::resize_file(file, 0); }, fs::file_type::not_found},
    {"SaveReplacedByACopyOfItself", [](const fs::path& file) { ReplaceFile(file, ReadFile(file)); }, fs::file_type::not_found},
    {"SaveReplacedByALinkToAFifo",
     [](const fs::path& file) {
         MakeFifo(Beside(file, ".fifo"));
         fs::remove(file);
         fs::create_symlink(file.filename().string() + ".fifo", file);
     },
     fs::file_type::fifo},
    {"SaveReplacedByALinkToADevice",
     [](const fs::path& file) {
         fs::remove(file);
         fs::create_symlink("/dev/zero", file);
     },
     fs::file_type::character},
    {"SaveReplacedByALoopOfLinks",
     [](const fs::path& file) {
         fs::remove(file);
         fs::create_symlink(file.filename(), file);
     },
     fs::file_type::symlink},
};

class Takings : public TakenSaves, public testing::WithParamInterface<Taking> {};

TEST_P(Takings, LoseNothingThatWasPlayedNorAnythingOfThePlayers) {
    GetParam().apply(file);

    PlayOnAndQuit();

    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("while the game ran")));
    warnings.clear();
    EXPECT_EQ(NextStart(), 800);
    EXPECT_EQ(SaveFile::Peek(file).at("deep"), Settings::Value("all that play holds")) << "all that play holds, not only what changed";
    EXPECT_THAT(warnings, testing::IsEmpty()) << "the next start finds a sound save";
    const fs::path aside = Beside(file, ".damaged");
    const bool isLink = GetParam().aside == fs::file_type::symlink;
    EXPECT_EQ((isLink ? fs::symlink_status(aside) : fs::status(aside)).type(), GetParam().aside);
    if (GetParam().aside == fs::file_type::regular) {
        EXPECT_EQ(ReadFile(aside), "a note to self");
    }
    EXPECT_FALSE(fs::exists(Beside(file, "-shm"))) << "no shared memory is used";
}

INSTANTIATE_TEST_SUITE_P(Saves, Takings, testing::ValuesIn(TAKINGS), [](const auto& info) { return std::string(info.param.name); });

/// Done in the middle of SQLite's next write, before it.
std::function<void()> duringNextWrite;

ssize_t WriteAfterIt(int descriptor, const void* bytes, size_t size, off_t at) {
    if (duringNextWrite) std::exchange(duringNextWrite, nullptr)();
    return pwrite(descriptor, bytes, size, at);
}

/// A taking where it is easily missed: in the middle of a write, in the log beside the save, or after a start that could not copy it.
struct Slip {
    const char* name;
    void (*apply)(const fs::path& file);
    /// Where what took the place of the save or of its log is kept aside afterwards, if it is anywhere.
    const char* aside;
    fs::file_type asideType;
    /// What it holds, when it is a file whose bytes are known.
    const char* asideHolds = "a note to self";
};

/// A start after which the game plays on, with the same money.
void Restart(const fs::path& file) {
    Settings::Close();
    Settings::Open(file);
}

const Slip SLIPS[] = {
    {"SaveRenamedOverInTheMiddleOfAWrite",
     [](const fs::path& file) {
         duringNextWrite = [file] { ReplaceFile(file, "a note to self"); };
         sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
         files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&WriteAfterIt));
     },
     ".damaged", fs::file_type::regular},
    {"LogDeleted", [](const fs::path& file) { fs::remove(Beside(file, "-wal")); }, nullptr, fs::file_type::none},
    {"LogReplacedByText", [](const fs::path& file) { ReplaceFile(Beside(file, "-wal"), "a note to self"); }, ".damaged-wal",
     fs::file_type::regular},
    // The same file, which SQLite would go on writing as if it held what it wrote, and a start would find no sound log in.
    {"LogWrittenOverWhereItIs",
     [](const fs::path& file) { std::ofstream(Beside(file, "-wal"), std::ios::binary | std::ios::trunc) << "a note to self"; },
     ".damaged-wal", fs::file_type::regular},
    {"LogEmptiedWhereItIs", [](const fs::path& file) { fs::resize_file(Beside(file, "-wal"), 0); }, ".damaged-wal", fs::file_type::regular,
     ""},
    // As a sync tool puts back the version that it had, after the game folded its log and began it anew: the same size, the same
    // header, and only the last frame written is not what the game wrote.
    {"LogPutBackAsItWasBeforeTheLastWrite",
     [](const fs::path& file) {
         for (int round = 0; round < 300; ++round) {
             Settings::SetString("filler", std::string(20'000, static_cast<char>('a' + round % 26)));
             Settings::Commit();
         }
         const std::string before = ReadFile(Beside(file, "-wal"));
         Settings::SetString("filler", "short");
         Settings::Commit();
         ASSERT_EQ(fs::file_size(Beside(file, "-wal")), before.size());
         std::ofstream(Beside(file, "-wal"), std::ios::binary | std::ios::trunc) << before;
     },
     ".damaged-wal", fs::file_type::regular, nullptr},
    {"SaveDeletedAfterAStartThatFoundAFolderInThePlaceOfItsCopy",
     [](const fs::path& file) {
         fs::create_directories(Beside(file, ".good.new") / "of the player's");
         Restart(file);
         fs::remove(file);
     },
     ".damaged", fs::file_type::directory},
    {"SaveDeletedAfterAStartWithoutRoomForItsCopy",
     [](const fs::path& file) {
         {
             const test::NoRoom full;
             Restart(file);
         }
         fs::remove(file);
     },
     nullptr, fs::file_type::none},
};

class Slips : public TakenSaves, public testing::WithParamInterface<Slip> {
protected:
    ~Slips() override {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        files->xSetSystemCall(files, "pwrite64", nullptr);
    }
};

TEST_P(Slips, AreNoticedAtTheWriteSoThatAKillAfterItLosesNothing) {
    GetParam().apply(file);

    Settings::SetInt("money", 700);
    test::RunSeconds(1);
    EXPECT_EQ(OnDisk("money"), 700) << "what a kill just after the write would leave";
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("while the game ran")));
    PlayOnAndQuit();

    warnings.clear();
    EXPECT_EQ(NextStart(), 800);
    EXPECT_THAT(warnings, testing::IsEmpty()) << "the next start finds a sound save";
    EXPECT_FALSE(fs::exists(Beside(file, ".good.new"))) << "nothing is left half copied";
    if (GetParam().aside) {
        const fs::path aside = Beside(file, GetParam().aside);
        EXPECT_EQ(fs::symlink_status(aside).type(), GetParam().asideType);
        if (GetParam().asideType == fs::file_type::regular && GetParam().asideHolds) {
            EXPECT_EQ(ReadFile(aside), GetParam().asideHolds);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, Slips, testing::ValuesIn(SLIPS), [](const auto& info) { return std::string(info.param.name); });

/// What file managers, backups and sync tools do to a file without changing a byte of it.
struct Touch {
    const char* name;
    /// Returns 0, or -1 and sets `errno`.
    int (*apply)(const char* file);
};

const Touch TOUCHES[] = {
    {"ModeChanged", [](const char* file) { return chmod(file, 0640); }},
    {"TimesSetToNow", [](const char* file) { return utimensat(AT_FDCWD, file, nullptr, 0); }},
    {"LinkedElsewhere", [](const char* file) { return link(file, (std::string(file) + ".elsewhere").c_str()); }},
    {"GivenAnAttribute", [](const char* file) { return setxattr(file, "user.x", "1", 1, 0); }},
    {"GivenToItsOwnOwner",
     [](const char* file) {
         struct stat status {};
         return stat(file, &status) == 0 ? chown(file, status.st_uid, status.st_gid) : -1;
     }},
    // Its log, whose ends tell whether another program wrote it.
    {"LogModeChanged", [](const char* file) { return chmod((std::string(file) + "-wal").c_str(), 0640); }},
    {"LogTimesSetToNow", [](const char* file) { return utimensat(AT_FDCWD, (std::string(file) + "-wal").c_str(), nullptr, 0); }},
};

class Touches : public TakenSaves, public testing::WithParamInterface<Touch> {};

TEST_P(Touches, LoseNothingThatWasPlayedAndSayNothing) {
    // Long enough that the game has folded its log into the save by itself, more than once.
    for (int round = 0; round < 300; ++round) {
        Settings::SetString("filler", std::string(20'000, static_cast<char>('a' + round % 26)));
        Settings::Commit();
    }
    if (GetParam().apply(file.c_str()) != 0) {
        if (errno == ENOTSUP) GTEST_SKIP() << "this file system takes no attributes";
        FAIL() << std::strerror(errno);
    }

    Settings::SetInt("money", 700);
    test::RunSeconds(1);
    EXPECT_EQ(OnDisk("money"), 700) << "what a kill would leave";
    PlayOnAndQuit();

    EXPECT_EQ(NextStart(), 800);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Saves, Touches, testing::ValuesIn(TOUCHES), [](const auto& info) { return std::string(info.param.name); });

/// The save moved away with a link left at its path or in the place of its folder, which SQLite follows, and the game too, though its
/// log may stay where it was.
struct Move {
    const char* name;
    void (*apply)(const fs::path& file);
    /// Whether a start would look for the log elsewhere than where the game keeps it.
    bool leavesTheLog = true;
};

const Move MOVES[] = {
    {"SaveMovedIntoAFolderAndLinkedTo",
     [](const fs::path& file) {
         fs::create_directory(Beside(file, ".moved"));
         fs::rename(file, Beside(file, ".moved") / file.filename());
         fs::create_symlink(fs::path(file.filename().string() + ".moved") / file.filename(), file);
     }},
    {"SaveRenamedAndLinkedTo",
     [](const fs::path& file) {
         fs::rename(file, Beside(file, ".moved"));
         fs::create_symlink(file.filename().string() + ".moved", file);
     }},
    {"FolderSwappedForALinkToAnotherThatTheSaveWentTo",
     [](const fs::path& file) {
         const fs::path folder = file.parent_path();
         fs::create_directory(Beside(folder, ".moved"));
         fs::rename(file, Beside(folder, ".moved") / file.filename());
         fs::rename(folder, Beside(folder, ".old"));
         fs::create_symlink(Beside(folder, ".moved"), folder);
     }},
    // The log goes with its folder.
    {"FolderMovedAndLinkedTo",
     [](const fs::path& file) {
         const fs::path folder = file.parent_path();
         fs::rename(folder, Beside(folder, ".moved"));
         fs::create_symlink(Beside(folder, ".moved"), folder);
     },
     false},
};

class Moves : public TakenSaves, public testing::WithParamInterface<Move> {
protected:
    ~Moves() override {
        Settings::Close();
        // The folder goes back where it is removed from.
        if (fs::is_symlink(folder.path())) {
            const fs::path moved = fs::read_symlink(folder.path());
            fs::remove(folder.path());
            fs::rename(moved, folder.path());
            fs::remove_all(Beside(folder.path(), ".old"));
        }
    }

    /// What the next start would find if the process died now, which follows the links to where the save went.
    int OnDiskFollowingLinks(const std::string& key) {
        const TempFolder copy;
        fs::copy(fs::canonical(folder.path()), copy.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        SaveFile::Values values;
        const SaveFile opened(copy.path() / file.filename(), values);
        return std::get<int>(values[key]);
    }
};

TEST_P(Moves, AreFollowedAtTheWriteSoThatAKillAfterItLosesNothing) {
    GetParam().apply(file);

    Settings::SetInt("money", 700);
    test::RunSeconds(1);
    EXPECT_EQ(OnDiskFollowingLinks("money"), 700) << "what a kill just after the write would leave";
    if (GetParam().leavesTheLog) {
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("has been moved to")));
    } else {
        EXPECT_THAT(warnings, testing::IsEmpty());
    }
    const fs::path looked = Beside(fs::canonical(file), "-wal");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::canonical(folder.path())))
        if (entry.path().string().ends_with("-wal")) {
            EXPECT_EQ(entry.path(), looked) << "no log is left where no start looks for it";
        }
    PlayOnAndQuit();

    warnings.clear();
    EXPECT_EQ(NextStart(), 800);
    EXPECT_THAT(warnings, testing::IsEmpty()) << "the next start finds a sound save";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Saves, Moves, testing::ValuesIn(MOVES), [](const auto& info) { return std::string(info.param.name); });

TEST_F(TakenSaves, AFullDiskIsSaidOnceAnEpisodeAndNeverTakenForAnotherProgram) {
    for (const int last : {650, 700}) {
        std::optional<test::NoRoom> full(std::in_place);
        test::ExpectError(fmt::format("progress cannot be saved to {}: database or disk is full", file.string()));
        for (int money = last - 49; money <= last; ++money) {
            Settings::SetInt("money", money);
            test::RunSeconds(0.5f);
        }
        full.reset();
        test::RunSeconds(6);

        EXPECT_EQ(OnDisk("money"), last);
    }
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(TakenSaves, AFullDiskWhoseRoomTheLogHoldsTakesAllThatIsPlayedWithoutAWord) {
    {
        const test::FullFolder full(file.parent_path());
        for (int money = 601; money <= 650; ++money) {
            Settings::SetInt("money", money);
            test::RunSeconds(0.5f);
        }
    }

    EXPECT_EQ(OnDisk("money"), 650);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(TakenSaves, ASaveDeletedOnAFullDiskIsSaidToBeUnsavedAndAllOfPlayWrittenOnceThereIsRoom) {
    std::optional<test::NoRoom> full(std::in_place);
    fs::remove(file);
    // Once: a second error fails the test.
    test::ExpectError(fmt::format("progress cannot be saved to {}: database or disk is full", file.string()));
    std::vector<std::string> news;
    const int listener = Log::AddListener([&news](LogLevel level, std::string_view text) {
        if (level == LogLevel::Info) news.emplace_back(text);
    });
    Settings::SetInt("money", 650);
    test::RunSeconds(12);
    EXPECT_THAT(news, testing::IsEmpty()) << "nothing is said to be saved while the disk is full";
    full.reset();

    PlayOnAndQuit();

    Log::RemoveListener(listener);
    EXPECT_THAT(news, testing::Contains(testing::HasSubstr("all that was played is saved to")));
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("has been deleted while the game ran")));
    EXPECT_EQ(NextStart(), 800);
    EXPECT_EQ(SaveFile::Peek(file).at("deep"), Settings::Value("all that play holds"));
}

/// Looks at files as a user who is not root does, whom permissions stop.
class AsAUser {
public:
    AsAUser() {
        if (geteuid() == 0) setfsuid(65534);
    }
    AsAUser(const AsAUser&) = delete;
    ~AsAUser() {
        if (geteuid() == 0) setfsuid(0);
    }
};

TEST_F(TakenSaves, AFolderThatCannotBeReadIsSaidSoAndLosesNothing) {
    const fs::path place = file.parent_path();
    fs::permissions(place, fs::perms::none);
    test::ExpectError(fmt::format("progress cannot be saved to {}: it cannot be read (Permission denied)", file.string()));
    {
        const AsAUser user;
        Settings::SetInt("money", 700);
        test::RunSeconds(6);
    }
    fs::permissions(place, fs::perms::owner_all);

    PlayOnAndQuit();

    EXPECT_THAT(warnings, testing::IsEmpty());
    EXPECT_EQ(NextStart(), 800);
}

TEST_F(TakenSaves, AnOlderSavePutBackIsLeftAsItIs) {
    for (const bool inPlace : {false, true}) {
        const std::string older = ReadFile(Beside(file, ".good"));
        if (inPlace)
            std::ofstream(file, std::ios::binary | std::ios::trunc) << older;
        else
            ReplaceFile(file, older);

        PlayOnAndQuit();

        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("holds another game than the one being played"))) << inPlace;
        EXPECT_EQ(SaveFile::Peek(file).at("money"), Settings::Value(500)) << inPlace;
        Settings::Open(file);
        Settings::SetInt("money", 600);
        test::RunSeconds(1);
        warnings.clear();
    }
}

TEST_F(TakenSaves, AFolderThatBecameAFileIsLeftAsItIs) {
    const fs::path place = file.parent_path();
    fs::remove_all(place);
    ReplaceFile(place, "the player's own");
    test::ExpectError(fmt::format("progress cannot be saved to {}", file.string()));

    PlayOnAndQuit();

    EXPECT_EQ(ReadFile(place), "the player's own");
    fs::remove(place);
}

/// Another copy of the game, started before this one opened anything, as SQLite must not go on across a fork. It waits for its turn
/// to open the save and write 900 money into it.
class Rival {
public:
    explicit Rival(const fs::path& file) {
        if (pipe(_go) != 0 || pipe(_said) != 0) throw std::runtime_error("no pipe");
        _process = fork();
        if (_process != 0) {
            close(_go[0]);
            close(_said[1]);
            return;
        }
        close(_go[1]);
        close(_said[0]);
        alarm(60);
        char turn = 0;
        while (read(_go[0], &turn, 1) == 1) {
            try {
                SaveFile::Values values;
                SaveFile opened(file, values);
                values["money"] = 900;
                Say(opened.Write(values, {"money"}) ? "played" : "played, but saved nothing");
                // It plays until told to stop.
                read(_go[0], &turn, 1);
            } catch (const std::exception& error) {
                Say(error.what());
                continue;
            }
            Say("stopped");
        }
        std::_Exit(0);
    }
    Rival(const Rival&) = delete;
    ~Rival() {
        close(_go[1]);
        waitpid(_process, nullptr, 0);
    }

    /// Starts it, and returns what came of the start.
    std::string Start() { return Tell(); }
    /// Quits it, once it was started.
    std::string Stop() { return Tell(); }

private:
    std::string Tell() {
        write(_go[1], "", 1);
        char said[512] = {};
        const ssize_t size = read(_said[0], said, sizeof said);
        return std::string(said, std::max<ssize_t>(size, 0));
    }
    void Say(const std::string& said) { write(_said[1], said.data(), said.size()); }

    pid_t _process = -1;
    int _go[2] = {};
    int _said[2] = {};
};

TEST_F(Saves, ALockRemovedIsTakenAgainAndTheSecondCopyIsRefused) {
    Rival early(file);
    Rival late(file);
    Settings::Open(file);
    Settings::SetInt("money", 600);
    test::RunSeconds(1);

    fs::remove(Beside(file, ".lock"));
    EXPECT_THAT(early.Start(), testing::HasSubstr("another copy of the game is using the save"));
    Settings::SetInt("money", 700);
    test::RunSeconds(1);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("was taken away while the game ran, and is taken again")));
    EXPECT_THAT(late.Start(), testing::HasSubstr("another copy of the game is using the save"));
    Settings::SetInt("money", 800);
    Settings::Close();

    EXPECT_EQ(SaveFile::Peek(file).at("money"), Settings::Value(800));
}

TEST_F(Saves, ACopyThatTookTheLockAndTheSaveIsNeverWrittenOver) {
    Rival rival(file);
    Settings::Open(file);
    Settings::SetInt("money", 600);
    test::RunSeconds(1);

    fs::remove(file);
    fs::remove(Beside(file, ".lock"));
    EXPECT_EQ(rival.Start(), "played");
    test::ExpectError("another copy of the game is using the save");
    Settings::SetInt("money", 700);
    test::RunSeconds(1);
    EXPECT_EQ(rival.Stop(), "stopped");
    Settings::SetInt("money", 800);
    test::RunSeconds(6);
    Settings::Close();

    EXPECT_EQ(SaveFile::Peek(file).at("money"), Settings::Value(900));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("holds another game than the one being played")));
}

TEST_F(Saves, ASaveThatAnotherProgramHoldsIsSaidToBeHeld) {
    Settings::Open(file);
    Settings::SetInt("money", 1);
    Settings::Close();
    // A program that reads the save, as a database browser does, holding it as the game would.
    savedb::Connection browser = savedb::Connect(file, SQLITE_OPEN_READWRITE);
    savedb::Execute(browser.get(), "PRAGMA locking_mode=EXCLUSIVE; SELECT * FROM settings");

    EXPECT_THAT([&] { Settings::Open(file); }, testing::ThrowsMessage<std::runtime_error>(
                                                   testing::HasSubstr("another program or another copy of the game is using the save")));
}

/// As on some shared folders of virtual machines and some network file systems.
void* MapNothingShared(void* address, size_t size, int protection, int flags, int descriptor, off_t offset) {
    if (flags & MAP_SHARED) {
        errno = ENODEV;
        return MAP_FAILED;
    }
    return mmap(address, size, protection, flags, descriptor, offset);
}

class NoSharedMemory : public Saves {
protected:
    NoSharedMemory() { _files->xSetSystemCall(_files, "mmap", reinterpret_cast<sqlite3_syscall_ptr>(&MapNothingShared)); }
    ~NoSharedMemory() override { _files->xSetSystemCall(_files, "mmap", nullptr); }

private:
    sqlite3_vfs* _files = sqlite3_vfs_find(nullptr);
};

TEST_F(NoSharedMemory, NeitherStopsTheSavesNorTheirRecovery) {
    Settings::Open(file);
    Settings::SetInt("money", 500);
    test::RunSeconds(1);
    EXPECT_EQ(OnDisk("money"), 500);
    Settings::Close();
    EXPECT_FALSE(fs::exists(Beside(file, "-shm")));

    Kill(StartSaver(3));
    Settings::Open(file);
    EXPECT_GE(Settings::GetInt("bought"), 3) << "what a killed game left in its journal";
    EXPECT_EQ(Settings::GetInt("paid"), Settings::GetInt("bought"));
    Settings::Close();

    ReplaceFile(file, "this is no database");
    Settings::Open(file);
    EXPECT_GE(Settings::GetInt("bought"), 3);
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("the game goes on from the copy of the last good start")));
}

} // namespace
} // namespace engine
