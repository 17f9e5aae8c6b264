#pragma once

namespace pumvale::UI::Gears {

/// Binds the items of the package "Gears" to their classes.
class GearsBinder {
public:
    static void BindAll();
};

} // namespace pumvale::UI::Gears
