#pragma once

#include <string>

namespace stress {

class Dice;

/// The text with a few small changes. Most keep JSON and XML well formed, so that they get past the parser.
std::string Mutated(std::string text, Dice& dice);
/// The text with each number in it replaced.
std::string WithEveryNumber(std::string text, std::string_view replacement);

} // namespace stress
