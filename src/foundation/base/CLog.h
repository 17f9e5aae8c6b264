#pragma once

#include "engine/base/Log.h"

namespace pumvale {

/// The debug log, which is silent until it is switched on.
struct CLog {
    static inline bool FireLog = false;

    static void Log(std::string_view msg) {
        if (FireLog) engine::Log::Write(engine::LogLevel::Info, msg);
    }
};

} // namespace pumvale
