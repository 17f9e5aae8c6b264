#pragma once

#include "app/launch/CommandLine.h"
#include "playtest/Driver.h"

namespace bots {

/// The options of both bots. Each plays one mode, so neither takes `--gym`.
inline void AddBotOptions(CLI::App& commandLine, playtest::Options& options) {
    pumvale::AddFolderOptions(commandLine, options.launch);
    commandLine.add_option("--seed", options.launch.seed, "The seed of the random source");
}

} // namespace bots
