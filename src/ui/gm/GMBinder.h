#pragma once

namespace pumvale::UI::GM {

/// Binds the items of the package "GM" to their classes.
class GMBinder {
public:
    static void BindAll();
};

} // namespace pumvale::UI::GM
