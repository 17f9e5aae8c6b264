#include "engine/base/Fields.h"

#include "engine/base/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

std::optional<DataReader> Fields::Take(std::string_view name) {
    std::optional<DataReader> last;
    for (const DataReader& block : _blocks) {
        if (const std::optional<DataReader> member = block.Find(name)) {
            _taken.push_back(&member->json());
            last = member;
        }
    }
    return last;
}

void Fields::Demand(std::string_view name) const {
    const auto givesIt = [name](const DataReader& block) { return block.json().Find(name) != nullptr; };
    if (!_output && std::ranges::none_of(_blocks, givesIt)) _blocks.back().Fail(fmt::format("\"{}\" is missing", name));
}

void Fields::Check(bool holds, std::string_view problem) const {
    if (!_output && !holds) _blocks.back().Fail(problem);
}

void Fields::RefuseUnknown() const {
    for (const DataReader& block : _blocks) {
        if (block.unknownFields() == UnknownFields::Ignore) continue;
        for (const auto& [name, member] : block.members())
            if (std::ranges::count(_taken, &member) == 0) block.Fail(fmt::format("unknown field \"{}\"", name));
    }
}

Object& detail::ResolveReference(const DataReader& data, ReferenceResolver::Filter filter, const std::type_info& wanted) {
    Object* target = data.resolver() ? data.resolver()->Resolve(data.String(), filter) : nullptr;
    if (!target) data.Fail(fmt::format("there is no {} at \"{}\"", TypeName(wanted), data.String()));
    return *target;
}

} // namespace engine
