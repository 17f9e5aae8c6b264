#include "engine/storage/AtomicFile.h"
#include "engine/storage/Saves.h"
#include "support/Errors.h"
#include "support/Frames.h"

#include <sqlite3.h>
#include <sys/mman.h>

#include <cerrno>
#include <fstream>

// Saves taken from under the running game: deleted, replaced, written by another program, their lock removed, and a file system that
// cannot map shared memory.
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
