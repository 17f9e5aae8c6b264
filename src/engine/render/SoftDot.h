#pragma once

namespace engine {

class Texture;

/// A white disc with a soft edge.
const Texture& SoftDot();

} // namespace engine
