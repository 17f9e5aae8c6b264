#pragma once

#include <map>
#include <string>

namespace pumvale {

/// Sends extra events for the game results that its tables list, under keys such as "type_level,". This build lists none.
class AdOptimizeCollector {
public:
    static inline std::map<std::string, std::string> FACEBOOK_EVT, SIGNULAR_EVT, FIREBASE_EVT;

    static void OnGameEnd(int lv, int type);
};

} // namespace pumvale
