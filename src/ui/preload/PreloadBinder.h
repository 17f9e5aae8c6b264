#pragma once

namespace pumvale::UI::Preload {

/// Binds the items of the package "Preload" to their classes.
class PreloadBinder {
public:
    static void BindAll();
};

} // namespace pumvale::UI::Preload
