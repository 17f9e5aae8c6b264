#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace pumvale {

/// What the game and the playtest driver both ask for at the start.
struct LaunchOptions {
    /// The gym-management mode in place of the workout.
    bool gym = false;
    std::filesystem::path dataFolder;
    /// Empty for the assets that came with the program.
    std::filesystem::path assets;
    std::string locale = "en_US";
    std::uint32_t seed = 1;

    /// Each mode has a save of its own, as the two use some of the same keys for different things.
    std::filesystem::path saveFile() const { return dataFolder / (gym ? "gym.db" : "workout.db"); }
};

/// Brings the game up and takes it down again. Whoever does so runs the frames in between.
class Launch {
public:
    /// Finds the assets and opens the save, after which the store can be read and changed. Throws when either cannot be had.
    static void Prepare(const LaunchOptions& options);
    /// Starts the outside services and loads the first scene.
    static void Start();
    static void Stop();

    static bool isGym();
};

} // namespace pumvale
