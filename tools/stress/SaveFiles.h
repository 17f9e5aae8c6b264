#pragma once

#include "stress/Mode.h"

namespace stress {

struct Plan;
class Trials;

/// The part of the `saves` run that damages the file itself rather than the values in it.
void DamageSaveFiles(const Plan& plan, Trials& trials);
/// The part that takes the save from under the game while it plays.
void TakeSavesInPlay(const Plan& plan, Trials& trials);

/// Opens the save, which keeps a copy of it, and writes these values into it. It is closed then, or with `isKilled` the process ends
/// without a word, which leaves the journal as a kill does.
void WriteSave(const std::filesystem::path& file, const Save& save, bool isKilled = false);

std::filesystem::path Beside(const std::filesystem::path& file, std::string_view suffix);
/// A FIFO in the place of whatever was there.
void MakeFifo(const std::filesystem::path& place);

/// What the store holds under the keys of either save.
Save Held(const Save& keysOf, const Save& orOf);
/// The values of a save under the keys of either.
Save Restricted(const Save& save, const Save& keysOf, const Save& orOf);
/// The keys whose values differ, or that one of the two lacks.
std::vector<std::string> Differences(const Save& one, const Save& other);

} // namespace stress
