/*
 * Carries out a scenario's commands on the game in this process, and runs scripts in separate
 * playtest processes. Do ends in Checked, which turns a refusal into an exception, so a test stops
 * at the first command that fails. Restart closes the live game, or takes the copy that Kill put
 * aside, and gives that folder to a new process through RunPlaytest. Once _killed is set the live
 * game accepts no command.
 */
#include "scenarios/Scenario.h"

#include "engine/app/Application.h"
#include "engine/app/Desktop.h"
#include "engine/base/Resources.h"
#include "engine/base/Text.h"
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

using engine::Json;

Json Scenario::Checked(const std::string& command) {
    if (_killed) throw std::runtime_error(fmt::format("\"{}\" was sent to a game that was killed", command));
    Json answer = driver.Run(command);
    // GoogleTest reports the exception as a failure of the test, so callers can use the answer
    // without looking at "ok".
    if (!answer["ok"].AsBool()) throw std::runtime_error(fmt::format("\"{}\" was refused: {}", command, answer.Dump()));
    return answer;
}

bool Scenario::IsShown(std::string_view window) {
    const Json answer = Do("windows");
    return std::ranges::count(answer["windows"].AsArray(), Json(window)) > 0;
}

int Scenario::Money() {
    return static_cast<int>(Do("state")["money"].AsInteger());
}

std::vector<Json> Scenario::Restart(std::string_view script) {
    // A game can quit only once, so a second Restart skips this and plays on the same folder.
    if (!_killed && !driver.hasQuit()) Do("quit");
    std::vector<std::string> arguments{"--data-dir", _killed ? _killed->path() : engine::Application::dataFolder};
    // The new process has to start in the mode of this one.
    if (pumvale::Launch::isGym()) arguments.emplace_back("--gym");
    const PlaytestRun run = RunPlaytest(arguments, script);
    // The script needs at least one command, since the last answer is read for the count of
    // errors. Errors fail the restart even when the exit status is 0.
    if (run.status != 0 || run.answers.back()["errors"] != Json(0))
        throw std::runtime_error(fmt::format("the restart failed: {}\n{}", Json(run.answers).Dump(), run.log));
    return run.answers;
}

void Scenario::Kill() {
    // The folder must exist before the copy, so that the contents of the data folder land directly
    // in it.
    _killed.emplace();
    std::filesystem::copy(engine::Application::dataFolder, _killed->path(), std::filesystem::copy_options::recursive);
}

PlaytestRun RunPlaytest(std::vector<std::string> arguments, std::string_view script) {
    const engine::TempFolder folder;
    const std::filesystem::path commands = folder.path() / "script", answers = folder.path() / "answers", log = folder.path() / "log";
    engine::ReplaceFile(commands, script);
    // The final order is the program, the options and then the script's path.
    arguments.insert(arguments.begin(), engine::desktop::ProgramFolder() / "playtest");
    arguments.push_back(commands);
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    // The pointers lead into the strings of arguments, which must not be changed or resized until
    // the process is spawned.
    for (std::string& argument : arguments) words.push_back(argument.data());
    // The argument list has to end with a null pointer, which is the extra place reserved above.
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Answers and log go to separate files, so that a log message cannot break the JSON lines.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, answers.c_str(), O_WRONLY | O_CREAT, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0644);
    pid_t child = 0;
    // posix_spawn returns its error number instead of setting errno. Passing environ hands on
    // variables that a test has set.
    const int error = posix_spawn(&child, words[0], &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), arguments[0]);

    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and is reported as -1. The files are read
    // before the temporary folder goes at the return.
    PlaytestRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, engine::ReadFile(log)};
    // Kept in a variable because the pieces from Split are views into it.
    const std::string lines = engine::ReadFile(answers);
    for (const std::string_view line : engine::Split(lines, '\n'))
        if (!line.empty()) run.answers.push_back(Json::Parse(line));
    return run;
}

} // namespace test
