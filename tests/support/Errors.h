#pragma once

#include <string>

namespace test {

/// Says that the running test must log an error that contains this text. Any other error that it logs fails it.
void ExpectError(std::string part);

/// Makes that so for every test of the program.
void WatchErrors();

} // namespace test
