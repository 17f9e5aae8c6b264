#pragma once

#include "engine/ui/text/MarkupParser.h"

namespace pumvale {

/// The toolkit's markup, and [br] for a line break.
class BrUBBParser final : public engine::ui::MarkupParser {
public:
    BrUBBParser() {
        AddTag("br",
               [](std::string_view name, bool isClosing, std::string_view) { return isClosing ? "" : '<' + std::string(name) + '>'; });
    }
};

} // namespace pumvale
