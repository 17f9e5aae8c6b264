#pragma once

#include "engine/base/Color.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class Fields;
class Texture;

/// Spelled as in data.
enum class Shading { world, people, unlit };

/// How a surface looks. Renderers share one until `MeshRenderer::OwnMaterial` gives them a copy.
struct Material {
    static constexpr std::string_view EXTENSIONS[] = {".json"};
    static std::shared_ptr<Material> FromFile(const std::filesystem::path& file);

    /// Multiplies the vertex colours: on an opaque material, each as far as its alpha says.
    Color color;
    Shading shading = Shading::world;
    /// The outline's width in world units; 0 for none.
    float outline = 0;
    bool castShadow = true;
    /// A transparent surface casts no shadow, has no outline, and costs nothing while its colour's alpha is 0.
    bool transparent = false;
    bool doubleSided = false;

    std::shared_ptr<Texture> texture;
    Vec2 tiling{1};
    /// In repeats of the texture a second.
    Vec2 scroll{0};

    void Describe(Fields& field);
};

} // namespace engine
