#pragma once

#include "engine/base/Random.h"

#include <algorithm>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace pumvale {

/// Small operations on lists.
namespace QuonListExtend {

/// Appends the value unless it is there already, and tells whether it did.
template <class T>
bool AddSole(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (std::find(list.begin(), list.end(), value) != list.end()) return false;
    list.push_back(value);
    return true;
}

/// Removes the first occurrence. Returns where it was, or -1.
template <class T>
int RemoveSole(std::vector<T>& list, const std::type_identity_t<T>& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return -1;
    const auto index = static_cast<int>(found - list.begin());
    list.erase(found);
    return index;
}

template <class T>
void AddMultiTime(std::vector<T>& list, const std::type_identity_t<T>& value, int cnt) {
    list.insert(list.end(), std::max(cnt, 0), value);
}

/// Sets the element at `idx`, first filling a list that is too short with default values.
template <class T>
void SafeAddAt(std::vector<T>& list, int idx, std::type_identity_t<T> value) {
    if (idx >= std::ssize(list)) list.resize(idx + 1);
    list.at(idx) = std::move(value);
}

/// The element at `idx`, or at the end that `idx` lies beyond. Throws for an empty list.
template <class T>
const T& ClampedAt(const std::vector<T>& list, int idx) {
    return list.at(std::max(0, std::min(idx, static_cast<int>(list.size()) - 1)));
}

/// Takes the first element out; the default value for an empty list.
template <class T>
T Shift(std::vector<T>& list) {
    if (list.empty()) return T();
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

template <class T>
void Swap(std::vector<T>& list, int i, int j) {
    std::swap(list.at(i), list.at(j));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    const auto count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) Swap(list, i, engine::Random::Range(i, count));
}

} // namespace QuonListExtend

namespace QuonDictionaryExtend {

/// Sets the entry, whether or not there is one.
template <class Map>
void OverAdd(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value) {
    dict.insert_or_assign(key, std::move(value));
}

} // namespace QuonDictionaryExtend

namespace QuonEnumerableExtend {

/// Walks a sequence as (index, element) pairs.
template <class Iterator>
struct IndexedIterator {
    Iterator position;
    int index = 0;

    std::pair<int, std::iter_reference_t<Iterator>> operator*() const { return {index, *position}; }
    void operator++() {
        ++position;
        ++index;
    }
    bool operator==(const IndexedIterator& other) const { return position == other.position; }
};

/// For `for (auto [index, element] : Enumerate(list))`. Nothing is copied.
template <std::ranges::common_range Sequence>
auto Enumerate(Sequence& sequence) {
    struct Indexed {
        IndexedIterator<std::ranges::iterator_t<Sequence>> first, last;

        auto begin() const { return first; }
        auto end() const { return last; }
    };
    return Indexed{{std::ranges::begin(sequence)}, {std::ranges::end(sequence)}};
}

} // namespace QuonEnumerableExtend

} // namespace pumvale
