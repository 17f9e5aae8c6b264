#pragma once

#include "engine/base/Fields.h"
#include "services/sdk/RmtCfgDef.h"
#include "services/sdk/ThirdSDK.h"

#include <string>

namespace pumvale {

/// Reads the remote configuration afresh each time: this platform's own value, else the common one, else the built-in default.
class RmtCfg {
public:
    static RmtCfg& inst();

    /// The player's first popup offer is free.
    bool RmtOpenFreePopupWindow() const;
    /// A race against a stronger rival is preceded by a warning.
    bool RmtOpenPowerWarningWindow() const;

    static std::string FormatKey(const std::string& key, bool fixPlatform);

    template <class T>
    T FetchRmtValue(const std::string& key) const {
        const ThirdSdk::IQuonFirebaseRemoteConfig& source = ThirdSDK::inst().GetRemoteConfigInterface();
        for (const std::string& candidate : {FormatKey(key, true), key})
            if (source.Contains(candidate)) return source.GetValue<T>(candidate);
        const engine::Json* builtIn = RmtCfgDef::defaultCfg.Find(key);
        return builtIn ? engine::ReadAs<T>(engine::DataReader(*builtIn, key)) : T{};
    }

private:
    RmtCfg() = default;
};

} // namespace pumvale
