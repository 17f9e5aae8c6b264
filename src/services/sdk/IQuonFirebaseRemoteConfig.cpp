/*
 * Turns the text of a remote value into the type that `GetValue` asked for, with one `Read`
 * overload per readable type. The result tells whether the text fitted that type; on false,
 * `GetValue` logs the key and still returns what `Read` left behind.
 */
#include "services/sdk/IQuonFirebaseRemoteConfig.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace pumvale::ThirdSdk {

namespace {
template <class T>
bool ReadNumber(const std::string& text, T& value) {
    const std::optional<T> number = engine::ParseNumber<T>(text);
    // Text that is no number leaves zero here, which is the `T{}` that `GetValue` promises.
    value = number.value_or(0);
    return number.has_value();
}
} // namespace

bool IQuonFirebaseRemoteConfig::Read(const std::string& text, std::string& value) {
    value = text;
    return true;
}

bool IQuonFirebaseRemoteConfig::Read(const std::string& text, std::int64_t& value) {
    return ReadNumber(text, value);
}

bool IQuonFirebaseRemoteConfig::Read(const std::string& text, double& value) {
    return ReadNumber(text, value);
}

bool IQuonFirebaseRemoteConfig::Read(const std::string& text, bool& value) {
    value = text == "true" || text == "1";
    // "0" gives false and counts as read; "yes" or "True" also gives false, but is reported as
    // unreadable.
    return value || text == "false" || text == "0";
}

bool IQuonFirebaseRemoteConfig::Read(const std::string& text, std::vector<std::uint8_t>& value) {
    value.assign(text.begin(), text.end());
    return true;
}

void IQuonFirebaseRemoteConfig::LogUnreadable(const std::string& key) {
    engine::Log::Info("firebase remote config Getvalue failed: the value of \"{}\" is of another type", key);
}

} // namespace pumvale::ThirdSdk
