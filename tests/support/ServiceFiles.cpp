#include "support/ServiceFiles.h"

#include <fstream>

namespace test {

using engine::Json;

namespace {
std::vector<Json> LinesOf(const std::filesystem::path& folder, std::string_view service) {
    std::vector<Json> lines;
    std::ifstream file(folder / "analytics.jsonl");
    for (std::string text; std::getline(file, text);)
        if (Json line = Json::Parse(text); line["service"] == service) lines.push_back(std::move(line));
    return lines;
}
} // namespace

void ServiceFiles::WriteSetup(std::string_view json) const {
    std::ofstream(folder / "services.json") << json;
}

std::vector<Json> ServiceFiles::Recorded(std::string_view event, std::string_view service) const {
    std::vector<Json> params;
    for (const Json& line : LinesOf(folder, service))
        if (line["event"] == event) params.push_back(line["params"]);
    return params;
}

std::vector<std::string> ServiceFiles::EventsOf(std::string_view service) const {
    std::vector<std::string> names;
    for (const Json& line : LinesOf(folder, service)) names.push_back(line["event"].AsString());
    return names;
}

} // namespace test
