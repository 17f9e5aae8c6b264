/*
 * Carries a record's fields through reading: Take finds the data for each, the checks refuse bad
 * values, and RefuseUnknown refuses the members that nothing took. Take and RefuseUnknown share
 * _taken, so the latter must run after all fields are listed. While writing, _output is set and
 * there are no blocks, so the checks test _output before they touch _blocks.back().
 */
#include "engine/base/Fields.h"

#include "engine/base/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

// Marks the member in each block that gives it, even where a later block overrides it, so that
// RefuseUnknown accepts both: from {"speed": 1} and {"speed": 2} it returns 2 and marks two.
// Addresses are kept, so the JSON must stay in place meanwhile.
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

void Fields::AtLeast(std::string_view name, double value, double least, std::initializer_list<std::size_t> element) const {
    // The negated test also refuses NaN, for which any such comparison is false.
    if (!_output && !(value >= least)) FailAt(name, element, value, least == 0 ? "is negative" : fmt::format("is less than {}", least));
}

void Fields::Above(std::string_view name, double value, double bound, std::initializer_list<std::size_t> element) const {
    if (!_output && !(value > bound)) FailAt(name, element, value, fmt::format("is not above {}", bound));
}

void Fields::MinLength(std::string_view name, std::size_t length, std::size_t least) const {
    if (!_output && length < least) FailAt(name, {}, std::nullopt, fmt::format("has {} entries, needs at least {}", length, least));
}

void Fields::FailAt(std::string_view name, std::initializer_list<std::size_t> element, std::optional<double> value,
                    std::string_view problem) const {
    // Where several blocks give the field, the last holds. Each place refers to the one before, so they stay where they are.
    for (auto block = _blocks.rbegin(); block != _blocks.rend(); ++block) {
        const std::optional<DataReader> member = block->Find(name);
        if (!member) continue;
        std::vector<DataReader> places{*member};
        places.reserve(element.size() + 1);
        for (const std::size_t index : element) {
            // An index that the data lacks ends the walk, and the message then points at the
            // deepest place reached.
            if (!places.back().json().IsArray() || index >= places.back().size()) break;
            places.push_back(places.back().Element(index));
        }
        // The number as the file writes it, which a float read from it may not print as.
        const std::string shown = places.back().json().IsNumber() ? places.back().json().Dump() : fmt::format("{}", value.value_or(0));
        places.back().Fail(value ? fmt::format("{} {}", shown, problem) : fmt::format("it {}", problem));
    }
    // No block gives the field, so the checked value is not from the data: a speed left at 0 fails
    // Above with `"speed": 0 is not above 0`.
    _blocks.back().Fail(value ? fmt::format("\"{}\": {} {}", name, *value, problem) : fmt::format("\"{}\" {}", name, problem));
}

void Fields::RefuseUnknown() const {
    for (const DataReader& block : _blocks) {
        if (block.unknownFields() == UnknownFields::Ignore) continue;
        for (const auto& [name, member] : block.members())
            if (std::ranges::count(_taken, &member) == 0) block.Fail(fmt::format("unknown field \"{}\"", name));
    }
}

Object& detail::ResolveReference(const DataReader& data, ReferenceResolver::Filter filter, const std::type_info& wanted) {
    // Without a resolver a reference fails just like a path that leads nowhere.
    Object* target = data.resolver() ? data.resolver()->Resolve(data.String(), filter) : nullptr;
    if (!target) data.Fail(fmt::format("there is no {} at \"{}\"", TypeName(wanted), data.String()));
    return *target;
}

} // namespace engine
