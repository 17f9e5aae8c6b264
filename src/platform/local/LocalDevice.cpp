/*
 * Answers device questions from two sources: the process locale for country and language, and the
 * operating system's uname record for the rest. Nothing is cached, so each call reads its source
 * again.
 */
#include "platform/local/LocalDevice.h"

#include "engine/app/Application.h"
#include "engine/base/Text.h"

#include <sys/utsname.h>

namespace platform {

namespace {
/// Of "pt_BR.UTF-8", part 0 is "pt" and part 1 is "BR". Empty when there is no such part.
std::string LocalePart(std::size_t index) {
    // A locale without a territory, such as "C" or "pt", has no part 1, so countryCode() is then
    // empty.
    const std::string_view locale = engine::Application::locale;
    const std::vector<std::string_view> parts = engine::Split(locale.substr(0, locale.find_first_of(".@")), '_');
    return std::string(index < parts.size() ? parts[index] : "");
}

utsname System() {
    // Zero-filled first, so that the fields read as empty strings if uname fails.
    utsname system{};
    uname(&system);
    return system;
}
} // namespace

std::string LocalDevice::countryCode() const {
    return LocalePart(1);
}

std::string LocalDevice::language() const {
    std::string language = LocalePart(0);
    const std::string country = countryCode();
    if (language != "zh") return language;
    // Chinese is told apart by script: "zh_HK" gives "zh-Hant", while "zh_CN" and a bare "zh" give
    // "zh-Hans".
    return country == "TW" || country == "HK" || country == "MO" ? "zh-Hant" : "zh-Hans";
}

std::string LocalDevice::model() const {
    return System().machine;
}

std::string LocalDevice::systemName() const {
    return System().sysname;
}

std::string LocalDevice::osVersion() const {
    return System().release;
}

std::string LocalDevice::osBuild() const {
    return System().version;
}

} // namespace platform
