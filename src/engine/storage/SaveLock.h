#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The lock beside a save, held for as long as the save is open; the system lets go of it however the process ends. Without it the
/// save is not written.
class SaveLock {
public:
    /// Throws when another process holds it.
    SaveLock(std::filesystem::path file, const std::filesystem::path& save);
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    /// Held, and still the file at its path: a lock that was deleted or replaced keeps no other copy of the game out.
    bool isHeld() const;
    /// Whether it was ever held, if not now.
    bool wasHeld() const { return _descriptor >= 0; }
    /// Why it is not held.
    const std::string& problem() const { return _problem; }

private:
    std::filesystem::path _file;
    int _descriptor = -1;
    std::string _problem;
};

} // namespace engine
