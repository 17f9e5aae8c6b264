#pragma once

#include "engine/base/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pumvale::ThirdSdk {

/// A source of remote values.
class IQuonFirebaseRemoteConfig {
public:
    virtual ~IQuonFirebaseRemoteConfig() = default;

    virtual void SetDefault(const engine::Json::Members& dictCfg) = 0;
    bool Contains(const std::string& key) const { return Find(key).has_value(); }

    /// Gives `T{}` for a key that is not there, for a value that is no `T` (which is logged) and for a type that cannot be read.
    template <class T>
    T GetValue(const std::string& key) const {
        T value{};
        if constexpr (requires { Read(key, value); })
            if (const auto text = Find(key); text && !Read(*text, value)) LogUnreadable(key);
        return value;
    }

private:
    virtual std::optional<std::string> Find(const std::string& key) const = 0;

    static bool Read(const std::string& text, std::string& value);
    static bool Read(const std::string& text, std::int64_t& value);
    static bool Read(const std::string& text, double& value);
    static bool Read(const std::string& text, bool& value);
    static bool Read(const std::string& text, std::vector<std::uint8_t>& value);
    static void LogUnreadable(const std::string& key);
};

} // namespace pumvale::ThirdSdk
