#pragma once

#include "engine/base/Json.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// The two files of a data folder through which a test sets the stand-in services up and sees what they were sent.
struct ServiceFiles {
    std::filesystem::path folder;

    void WriteSetup(std::string_view json) const;
    /// The parameters of each recorded event of that name.
    std::vector<engine::Json> Recorded(std::string_view event, std::string_view service = "analytics") const;
    /// The names of all that one service has recorded, in order.
    std::vector<std::string> EventsOf(std::string_view service) const;
};

} // namespace test
