/*
 * Builds the settings of the local services from a JSON file, starting from the defaults in the
 * struct and overwriting them member by member. Errors are caught at two levels: one around the
 * whole file, and one around each member, so a bad member costs that setting alone. With
 * {"adverts": "no_fill", "consent": 3}, adverts becomes no_fill, while consent is warned about and
 * stays required.
 */
#include "platform/local/Setup.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"

namespace platform {

using engine::DataReader;

namespace {
constexpr char FILE_NAME[] = "services.json";

template <class E>
E ReadChoice(const DataReader& value) {
    value.String(); // A number would pass for any enumerator.
    return engine::ReadAs<E>(value);
}

// Each value is read completely before it is assigned, so a read that throws leaves the setting as
// it was. A new setting needs its own branch here, or its key is reported as unknown.
void ReadSetting(Setup& setup, std::string_view key, const DataReader& value) {
    if (key == "consent")
        setup.consent = ReadChoice<Setup::Consent>(value);
    else if (key == "adverts")
        setup.adverts = ReadChoice<Setup::Adverts>(value);
    else if (key == "analytics")
        setup.analytics = ReadChoice<Setup::Analytics>(value);
    else if (key == "remoteConfig")
        setup.remoteConfig = Setup::AsTexts(value.members());
    else if (key == "deepLink")
        setup.deepLink = value.String();
    else if (key == "referrer")
        setup.referrer = engine::ReadAs<Setup::Texts>(value);
    else
        value.Fail("unknown setting");
}

// Swallows DataError alone; any other exception passes through to the caller of Setup::Read.
template <class F>
void WarnOfMistakes(F read) {
    try {
        read();
    } catch (const engine::DataError& error) {
        engine::Log::Warning("{}; using the default", error.what());
    }
}
} // namespace

Setup::Texts Setup::AsTexts(const engine::Json::Members& values) {
    Texts texts;
    // A text is taken without its quotes; anything else is dumped, so 5 becomes "5" and true
    // becomes "true".
    for (const auto& [key, value] : values) texts[key] = value.IsString() ? value.AsString() : value.Dump();
    return texts;
}

Setup Setup::Read(const std::filesystem::path& dataFolder) {
    Setup setup;
    // With an error code, exists() answers false instead of throwing, so a folder that cannot be
    // examined counts as one without the file.
    std::error_code unreachable;
    if (dataFolder.empty() || !std::filesystem::exists(dataFolder / FILE_NAME, unreachable)) return setup;

    WarnOfMistakes([&] {
        const engine::Json json = engine::Json::Parse(engine::ReadFile(dataFolder / FILE_NAME), FILE_NAME);
        const DataReader file(json, FILE_NAME);
        for (const auto& member : file.members()) WarnOfMistakes([&] { ReadSetting(setup, member.first, file[member.first]); });
    });
    return setup;
}

} // namespace platform
