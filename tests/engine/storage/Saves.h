#pragma once

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

// What the tests of the saves share: a folder for a save, the warnings logged, and a process that saves and can be killed.
namespace engine {

namespace fs = std::filesystem;

class Saves : public testing::Test {
protected:
    Saves() {
        _listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    ~Saves() override {
        Settings::Close();
        Log::RemoveListener(_listener);
    }

    /// What the next start would find if the process died now; 0 for nothing.
    int OnDisk(const std::string& key) {
        const TempFolder copy;
        fs::copy(folder.path(), copy.path());
        SaveFile::Values values;
        const SaveFile opened(copy.path() / file.filename(), values);
        return std::get<int>(values[key]);
    }

    /// Starts a process that saves two keys in step, frame after frame, and returns once it has saved `frames` times.
    pid_t StartSaver(int frames) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        const pid_t saver = fork();
        if (saver < 0) throw std::runtime_error("no process");
        if (saver == 0) {
            close(ends[0]);
            alarm(120); // In case the test dies first.
            Settings::Open(file);
            for (int frame = 1;; ++frame) {
                Settings::SetInt("bought", Settings::GetInt("bought") + 1);
                Settings::SetString("filler", std::string(20'000, static_cast<char>('a' + frame % 26)));
                Settings::SetInt("paid", Settings::GetInt("paid") + 1);
                Settings::Commit();
                if (frame == frames) close(ends[1]);
            }
        }
        close(ends[1]);
        char nothing = 0;
        EXPECT_EQ(read(ends[0], &nothing, 1), 0);
        close(ends[0]);
        return saver;
    }

    static void Kill(pid_t process) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

    TempFolder folder;
    const fs::path file = folder.path() / "save.db";
    std::vector<std::string> warnings;

private:
    int _listener;
};

inline fs::path Beside(const fs::path& file, std::string_view suffix) {
    return fs::path(file) += suffix;
}

/// A FIFO in the place of whatever was there.
inline void MakeFifo(const fs::path& place) {
    fs::remove(place);
    if (mkfifo(place.c_str(), 0644) != 0) throw std::system_error(errno, std::generic_category(), "no FIFO");
}

/// Writes over the bytes of a file from `at` on.
inline void Overwrite(const fs::path& file, std::size_t at, std::string_view bytes) {
    std::string content = ReadFile(file);
    content.replace(at, bytes.size(), bytes);
    ReplaceFile(file, content);
}

} // namespace engine
