#pragma once

#include "engine/base/Json.h"

#include <string>
#include <string_view>

namespace engine::test {

/// A tiny glTF file: a red, outlined post, 1 wide and 4 tall. Its upper half hangs on the joint "Upper", which the one-second clip "bend"
/// tips over to the game's +x; its blend shape makes the foot 3 wide.
class FigureFile {
public:
    FigureFile();

    /// Spoils the description by replacing the first occurrence of a piece of its text.
    void Replace(std::string_view piece, std::string_view with);
    std::string Bytes() const;

private:
    template <class T>
    void AddAccessor(const std::vector<T>& numbers, std::string_view type, int width);

    std::string _description;
    std::string _buffer;
    Json _views;
    Json _accessors;
};

} // namespace engine::test
