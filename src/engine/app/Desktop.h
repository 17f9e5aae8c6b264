#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// All that the application needs of Linux in particular. A port to another system supplies these anew.
namespace engine::desktop {

/// Keeps the allocator from handing memory back between frames, which makes software drawing several times slower.
void TuneAllocator();

/// Keeps every library that is loaded now until the process ends. A GL driver that is unloaded leaves memory behind that nothing owns.
void KeepLibrariesLoaded();

/// From now on SIGINT, SIGTERM and SIGHUP (the terminal that started the game closing) only make `quitRequested` true. Those that
/// were ignored when the program started stay ignored.
void CatchQuitSignals();
bool quitRequested();

std::filesystem::path ProgramFolder();
/// Where the player's files of that application go, always an absolute path. Throws when the user has no home folder.
std::filesystem::path DataFolder(std::string_view application);
/// As "de_DE".
std::string SystemLocale();

} // namespace engine::desktop
