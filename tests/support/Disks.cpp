#include "support/Disks.h"

#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace test {
namespace {

ssize_t WriteWithoutGrowing(int descriptor, const void* bytes, size_t size, off_t at) {
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && at + static_cast<off_t>(size) > status.st_size) {
        errno = ENOSPC;
        return -1;
    }
    return pwrite(descriptor, bytes, size, at);
}

std::filesystem::path fullFolder;
std::uintmax_t fullFolderSize = 0;

std::uintmax_t SizeOf(const std::filesystem::path& folder) {
    std::uintmax_t size = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) size += entry.file_size();
    return size;
}

ssize_t WriteIntoTheRoomLeft(int descriptor, const void* bytes, size_t size, off_t at) {
    struct stat status {};
    const off_t growth = fstat(descriptor, &status) == 0 ? at + static_cast<off_t>(size) - status.st_size : 0;
    if (growth > 0 && SizeOf(fullFolder) + growth > fullFolderSize) {
        errno = ENOSPC;
        return -1;
    }
    return pwrite(descriptor, bytes, size, at);
}

int SetWrite(sqlite3_syscall_ptr write) {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    return files->xSetSystemCall(files, "pwrite64", write);
}

} // namespace

NoRoom::NoRoom() {
    if (SetWrite(reinterpret_cast<sqlite3_syscall_ptr>(&WriteWithoutGrowing)) != SQLITE_OK)
        throw std::runtime_error("SQLite writes its files otherwise");
}

NoRoom::~NoRoom() {
    SetWrite(nullptr);
}

FullFolder::FullFolder(const std::filesystem::path& folder) {
    fullFolder = folder;
    fullFolderSize = SizeOf(folder);
    if (SetWrite(reinterpret_cast<sqlite3_syscall_ptr>(&WriteIntoTheRoomLeft)) != SQLITE_OK)
        throw std::runtime_error("SQLite writes its files otherwise");
}

FullFolder::~FullFolder() {
    SetWrite(nullptr);
}

FullDisk::FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit nothing{0, _limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN); // A write then fails, instead of ending the process.
    setrlimit(RLIMIT_FSIZE, &nothing);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, SIG_DFL);
}

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
    if (!MayMount() || mount(_folder.c_str(), _folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, _folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot mount " + _folder.string() + " read-only");
}

ReadOnlyFolder::~ReadOnlyFolder() {
    umount2(_folder.c_str(), MNT_DETACH);
}

bool ReadOnlyFolder::MayMount() {
    static const bool mayMount = [] {
        const uid_t user = getuid();
        const gid_t group = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << user << ' ' << user << " 1";
        std::ofstream("/proc/self/gid_map") << group << ' ' << group << " 1";
        // Or the mounts would be seen outside.
        return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return mayMount;
}

} // namespace test
