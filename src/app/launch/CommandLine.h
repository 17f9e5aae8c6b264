#pragma once

#include "app/launch/Launch.h"

#include <CLI/CLI.hpp>

namespace pumvale {

/// The options that mean the same wherever the game runs, in its window, under the playtest driver or played by a bot.
inline void AddFolderOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.set_version_flag("--version", "Pumvale " PUMVALE_VERSION);
    commandLine.add_option("--data-dir", options.dataFolder, "The folder for saves")->type_name("DIR");
    commandLine.add_option("--assets", options.assets, "The folder of the game's assets")->check(CLI::ExistingDirectory);
}

/// The options that mean the same to the game and to the playtest driver.
inline void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    AddFolderOptions(commandLine, options);
    commandLine.add_flag("--gym", options.gym, "Run a whole gym in place of the workout");
}

} // namespace pumvale
