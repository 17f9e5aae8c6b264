#pragma once

#include "engine/base/Json.h"

#include <filesystem>
#include <map>
#include <string>

namespace platform {

/// How the stand-ins behave, from the optional `services.json`. The enumerators are spelled as the file spells them.
struct Setup {
    enum class Consent { required, not_required, error };
    enum class Adverts { fill, no_fill, fail_show, silent };
    enum class Analytics { ok, fail };
    using Texts = std::map<std::string, std::string>;

    /// Whatever it does not understand is logged as a warning and keeps its default.
    static Setup Read(const std::filesystem::path& dataFolder);
    /// Each value that is not a text already, as JSON spells it.
    static Texts AsTexts(const engine::Json::Members& values);

    Consent consent = Consent::required;
    Adverts adverts = Adverts::fill;
    Analytics analytics = Analytics::ok;
    Texts remoteConfig;
    std::string deepLink;
    Texts referrer;
};

} // namespace platform
