/*
 * Plays a game in a forked child that kills itself, and hands the parent what its store held at
 * that moment. The two share no ordinary memory after the fork, so the values travel through a
 * JSON file in a temporary folder that the parent owns. `AsJson` and `FromJson` must agree on its
 * form, a pair of type name and value for each key.
 */
#include "stress/KilledGame.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/TempFolder.h"
#include "playtest/Refusal.h"
#include "stress/Trials.h"

#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <thread>

namespace stress {
namespace {

using engine::Json;

/// Each value with the name of its type, a float by its bits, so that it reads back exactly.
Json AsJson(const Save& save) {
    Json json = Json::Members{};
    for (const auto& [key, value] : save) {
        // The float 1.5 is written as `["float", 1069547520]`, the integer with the same bits.
        if (const int* whole = std::get_if<int>(&value))
            json.Set(key, Json::Array{"int", *whole});
        else if (const float* real = std::get_if<float>(&value))
            json.Set(key, Json::Array{"float", std::bit_cast<std::int32_t>(*real)});
        else
            json.Set(key, Json::Array{"string", std::get<std::string>(value)});
    }
    return json;
}

Save FromJson(const Json& json) {
    Save save;
    for (const auto& [key, typed] : json.AsObject()) {
        const std::string& type = typed.AsArray().at(0).AsString();
        const Json& value = typed.AsArray().at(1);
        if (type == "int")
            save[key] = static_cast<int>(value.AsInteger());
        else if (type == "float")
            save[key] = std::bit_cast<float>(static_cast<std::int32_t>(value.AsInteger()));
        else
            save[key] = value.AsString();
    }
    return save;
}

} // namespace

Save KillAfter(const std::function<void(const Kill& kill)>& play) {
    // Made before the fork and removed by the parent alone: the child ends by SIGKILL or `_Exit`,
    // and neither runs destructors.
    const engine::TempFolder notes;
    const std::filesystem::path held = notes.path() / "held.json";
    // Output still in the buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t game = fork();
    if (game < 0) throw std::system_error(errno, std::generic_category(), "no process for the game to kill");
    if (game == 0) {
        // It shares the log of the trial, and a hang of its own ends it.
        Trials::ShowLife();
        engine::Guarded("the game to kill", [&] {
            play([&](const Save& reached) {
                engine::Settings::Commit();
                // This must be complete before the signal, as nothing in the child runs after it.
                engine::ReplaceFile(held, AsJson(reached).Dump());
                kill(getpid(), SIGKILL);
            });
        });
        // Reached when `play` ends without calling the kill. `_Exit` skips the exit handlers and
        // buffers inherited from the parent.
        std::_Exit(EXIT_FAILURE);
    }
    int status = 0;
    // Polls instead of blocking, so that the parent can go on showing life. An error from
    // `waitpid` also ends the loop, and the status of 0 is then refused below.
    while (waitpid(game, &status, WNOHANG) == 0) {
        Trials::ShowLife();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) playtest::Refuse("the game ended before it could be killed");
    return FromJson(Json::Parse(engine::ReadFile(held), held.string()));
}

} // namespace stress
