#include "support/Errors.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace test {
namespace {

std::vector<std::string> logged, expected;

class ErrorWatcher final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& part : std::exchange(expected, {})) {
            const auto found = std::ranges::find_if(logged, [&](const std::string& error) { return error.find(part) != error.npos; });
            if (found == logged.end())
                ADD_FAILURE() << "no error was logged with: " << part;
            else
                logged.erase(found);
        }
        for (const std::string& error : std::exchange(logged, {})) ADD_FAILURE() << "an error was logged: " << error;
    }
};

} // namespace

void ExpectError(std::string part) {
    expected.push_back(std::move(part));
}

void WatchErrors() {
    engine::Log::AddListener([](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) logged.emplace_back(text);
    });
    testing::UnitTest::GetInstance()->listeners().Append(new ErrorWatcher); // GoogleTest owns it.
}

} // namespace test
