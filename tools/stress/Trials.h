#pragma once

#include "engine/storage/TempFolder.h"

#include <sys/types.h>

#include <functional>
#include <string>

namespace stress {

/// Runs named trials and counts those that fail. Each gets a process of its own, as the game lives once in a process and may crash.
class Trials {
public:
    using Work = std::function<void()>;

    /// Only those whose name contains `only` are run.
    explicit Trials(std::string only) : _only(std::move(only)) {}

    bool Wants(const std::string& name) const { return name.find(_only) != std::string::npos; }
    /// It fails by throwing, crashing or hanging, and then the end of its log is printed. Tells whether it ran and passed.
    bool Run(const std::string& name, const Work& work);
    /// Starts the work, for the caller to end.
    pid_t Spawn(const Work& work) const;
    /// Work that does not call this for a minute is taken to hang.
    static void ShowLife();

    /// An empty data folder, in place of the last one.
    std::filesystem::path FreshFolder() const;

    int count() const { return _count; }
    int failures() const { return _failures; }

private:
    std::filesystem::path logFile() const { return _folder.path() / "log"; }

    std::string _only;
    engine::TempFolder _folder;
    int _count = 0;
    int _failures = 0;
};

} // namespace stress
