#pragma once

namespace pumvale {

/// The upgrade buttons.
enum class BtnType { Money, Hand, Foot, Max };

} // namespace pumvale
