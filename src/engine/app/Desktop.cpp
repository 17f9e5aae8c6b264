/*
 * Covers what the application needs from Linux: allocator settings, loaded libraries, quit
 * signals, folders and the language. The functions are independent of each other, except that
 * quitRequested reports what the handlers set by CatchQuitSignals have noted.
 */
#include "engine/app/Desktop.h"

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace engine::desktop {
namespace {

// Of this type because a signal handler may do little more than set such a flag.
volatile std::sig_atomic_t quitSignalled = 0;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// As the C library finds it: a game started by a service manager or by `env -i` may have no `HOME`.
std::filesystem::path HomeFolder() {
    std::filesystem::path home = Variable("HOME");
    if (home.is_absolute()) return home;
    const passwd* user = getpwuid(getuid());
    if (user && user->pw_dir && std::filesystem::path(user->pw_dir).is_absolute()) return user->pw_dir;
    throw std::runtime_error(
        "the saves have no folder: HOME names no home folder, nor does the system's record of the user; --data-dir can name one");
}

} // namespace

void TuneAllocator() {
    // Up to 256 MiB of free memory at the top of the heap stays with the process, and blocks under
    // 32 MiB come from the heap instead of mappings of their own, which would go back to the
    // system when freed.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

void KeepLibrariesLoaded() {
    using Names = std::vector<std::string>;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<Names*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    Names names;
    dl_iterate_phdr(note, &names);
    // RTLD_NOLOAD loads nothing new and only finds what is there, and RTLD_NODELETE pins it. This
    // waits until the walk is over, so that the loader is not entered from its own callback.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

void CatchQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // One ignored from the start stays so, as `nohup` and a shell's background jobs ask.
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        std::signal(signal, [](int) { quitSignalled = 1; });
    }
}

bool quitRequested() {
    return quitSignalled != 0;
}

std::filesystem::path ProgramFolder() {
    // Asks the kernel, so neither the working directory nor the way the program was called
    // matters.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path DataFolder(std::string_view application) {
    // A relative path is ignored like an unset one, and the folder falls back to .local/share in
    // the home folder.
    const std::filesystem::path chosen = Variable("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : HomeFolder() / ".local/share") / application;
}

std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Variable(name);
        // Cuts off encoding and variant: "de_DE.UTF-8" gives "de_DE", and "C.UTF-8" gives "C",
        // which becomes "en_US". An empty variable passes the question on to the next.
        const std::string locale = value.substr(0, value.find_first_of(".@"));
        if (!locale.empty()) return locale == "C" || locale == "POSIX" ? "en_US" : locale;
    }
    return "en_US";
}

} // namespace engine::desktop
