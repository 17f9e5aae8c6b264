/*
 * Makes a shared material from the text of a JSON file, and ties the material's fields to their
 * keys in data.
 */
#include "engine/render/Material.h"

#include "engine/base/Fields.h"
#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Material> Material::FromFile(const std::filesystem::path& file) {
    return std::make_shared<Material>(FromJsonText<Material>(ReadFile(file), Resources::DisplayName(file)));
}

void Material::Describe(Fields& field) {
    field("color", color);
    field("shading", shading);
    field("outline", outline);
    field("castShadow", castShadow);
    field("transparent", transparent);
    field("doubleSided", doubleSided);
    field("texture", texture);
    field("tiling", tiling);
    field("scroll", scroll);
    // Refuses a shading value for which the enum has no name.
    field.Check(!EnumName(shading).empty(), "unknown shading");
}

} // namespace engine
