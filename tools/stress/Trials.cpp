/*
 * Forks a child per trial, which sends its stderr to a log file, does the work and exits; Run
 * waits for it and judges it by its exit status.
 */
#include "stress/Trials.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace stress {
namespace {

constexpr unsigned HANG_SECONDS = 60;
constexpr std::size_t LOG_BYTES_SHOWN = 8000;

} // namespace

pid_t Trials::Spawn(const Work& work) const {
    // Output still in the buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "no process for a trial");
    if (child > 0) return child;

    ShowLife();
    const bool passed =
        std::freopen(logFile().c_str(), "w", stderr) && std::setvbuf(stderr, nullptr, _IONBF, 0) == 0 && engine::Guarded("the trial", work);
    // Ends the child here, so that it never returns into the caller's code.
    std::exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool Trials::Run(const std::string& name, const Work& work) {
    if (!Wants(name)) return false;
    ++_count;
    int status = -1;
    waitpid(Spawn(work), &status, 0);
    // A wait that fails leaves -1, which counts as a failure.
    if (status == 0) return true;

    ++_failures;
    const std::string log = engine::ReadFile(logFile());
    const char* ending = !WIFSIGNALED(status) ? "see its log" : WTERMSIG(status) == SIGALRM ? "it hung" : strsignal(WTERMSIG(status));
    fmt::print("FAILED {}: {}\n{}\n", name, ending, log.substr(log.size() - std::min(log.size(), LOG_BYTES_SHOWN)));
    return false;
}

void Trials::ShowLife() {
    // A new alarm replaces the pending one, so each call starts the 60 seconds afresh.
    alarm(HANG_SECONDS);
}

std::filesystem::path Trials::FreshFolder() const {
    std::filesystem::path folder = _folder.path() / "data";
    remove_all(folder);
    create_directory(folder);
    return folder;
}

} // namespace stress
