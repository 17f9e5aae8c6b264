/*
 * Sorts the triangles of many items into batches by style, then draws each batch with one call.
 * Both entry points walk the items' materials, let each item append its indices to the batch that
 * IndicesFor finds, and finish with DrawBatches, which sets up the program through Apply. Opaque
 * triangles may join any batch of their style, while transparent ones must keep their order. The
 * batch list is shared, so it has to be drawn and emptied before the next group is gathered.
 */
#include "engine/render/passes/MeshPass.h"

#include "engine/base/Time.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/passes/Shaders.h"
#include "engine/render/passes/ShadowPass.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <ranges>

namespace engine {

namespace {

/// The colour of the unlit side, and how much light comes softly round the form and how much with a hard edge.
struct Toon {
    Vec3 shade;
    Vec2 softAndHard;
};

// Facing the sun, both looks reach just over full light: 0.25 * 2 + 0.56 = 1.06 here, and 0.39 * 2
// + 0.28 = 1.06 for people. A cast shadow takes away the hard part and leaves 0.5 and 0.78, so it
// falls more faintly on people.
constexpr Toon WORLD{{0xA3 / 255.0f, 0x94 / 255.0f, 0xC4 / 255.0f}, {0.25f, 0.56f}};
constexpr Toon PEOPLE{{0xBE / 255.0f, 0x80 / 255.0f, 0x88 / 255.0f}, {0.39f, 0.28f}};
constexpr Vec3 INK{0x7A / 255.0f, 0x46 / 255.0f, 0x52 / 255.0f};

// Unit 0 is left to the material's picture.
constexpr int SHADOW_UNIT = 1;
/// Shadows are looked up this many texels off the surface, so that it does not shade itself.
constexpr float SHADOW_OFFSET = 1.5f;

/// The factor and the offset that turn a depth into an amount of fog.
Vec2 FogByDepth(const Lighting& lighting) {
    // The two distances must differ. With a start of 20 and an end of 120 this gives 0.01 and
    // -0.2, so a depth of 70 has 0.5 fog; the fragment shader clamps what falls outside 0 to 1.
    return Vec2(1, -lighting.fogStart) / (lighting.fogEnd - lighting.fogStart);
}

} // namespace

MeshPass::Style MeshPass::Style::Of(const DrawItem& item, const Material& material, bool isOutline) {
    // Outlines have the same ink on people as on things, so they drop the distinction and can
    // share batches.
    const bool isPerson = material.shading == Shading::people && !isOutline;
    return {item.geometry, material.texture.get(), material.tiling, material.scroll, isPerson, isOutline};
}

void MeshPass::DrawOpaque(std::span<const DrawItem> items, const Setting& setting) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Outlines go last, when the depth test throws most of their pixels away unshaded.
    for (const bool isOutline : {false, true}) {
        for (const DrawItem& item : items) {
            for (int slot = 0; slot < item.renderer->materialCount(); ++slot) {
                const Material& material = *item.renderer->material(slot);
                if (material.transparent || (isOutline && material.outline <= 0)) continue;
                item.Select(slot, setting.view, isOutline ? Faces::Outline : FacesOf(material),
                            IndicesFor(Style::Of(item, material, isOutline), false));
            }
        }
        DrawBatches(setting);
        if (!isOutline) glFlush(); // Software GL can fill these in while it sets up the rest.
    }
}

void MeshPass::DrawTransparent(std::span<const DrawItem> items, const Setting& setting) {
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Transparent surfaces are hidden by what is solid but must not hide each other, so they test
    // depth without writing it.
    glDepthMask(GL_FALSE);
    // Blending needs the farthest first, and the items come nearest first.
    for (const DrawItem& item : std::views::reverse(items)) {
        for (int slot = 0; slot < item.renderer->materialCount(); ++slot) {
            const Material& material = *item.renderer->material(slot);
            if (material.transparent && material.color.a > 0)
                item.Select(slot, setting.view, FacesOf(material), IndicesFor(Style::Of(item, material, false), true));
        }
    }
    DrawBatches(setting);
}

// The reference holds until the next call, which may grow the list and move the batches.
std::vector<std::uint32_t>& MeshPass::IndicesFor(const Style& style, bool keepOrder) {
    // To keep the order, only the latest batch may be joined. Styles A, B, A then make three
    // batches, where otherwise the second A would join the first and make two.
    for (std::size_t i = keepOrder && _batchCount > 0 ? _batchCount - 1 : 0; i < _batchCount; ++i)
        if (_batches[i].style == style) return _batches[i].indices;

    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.style = style;
    batch.indices.clear();
    return batch.indices;
}

void MeshPass::DrawBatches(const Setting& setting) {
    // The count goes back to zero here, so the next group starts afresh while the batches keep
    // their memory.
    for (const auto& [style, indices] : std::span(_batches).first(std::exchange(_batchCount, 0))) {
        // A batch is made before its triangles are selected, so it stays empty when none of them
        // qualify.
        if (indices.empty()) continue;
        Apply(style, setting);
        style.geometry->Draw(indices);
    }
}

void MeshPass::Apply(const Style& style, const Setting& setting) {
    const bool isShadowed = setting.shadows && !style.isOutline;
    // The order of the flags must match that of the defines below, as the array is also the key of
    // the compiled program.
    const std::array variant{style.isOutline, style.texture != nullptr, isShadowed, setting.lighting.fog};
    if (!_programs.contains(variant))
        _programs.try_emplace(variant, shaders::MESH_VERTEX, shaders::MESH_FRAGMENT,
                              fmt::format("#define HULL {:d}\n#define TEXTURED {:d}\n#define SHADOWED {:d}\n#define FOGGED {:d}",
                                          variant[0], variant[1], variant[2], variant[3]));

    const gl::Program& program = _programs.at(variant);
    const Toon& toon = style.isPerson ? PEOPLE : WORLD;
    program.Use();
    program.Set("worldToClip", setting.target.Fit(setting.view.worldToClip()));
    program.Set("toSun", Normalized(setting.lighting.sun));
    program.Set("shade", style.isOutline ? INK : toon.shade);
    program.Set("softAndHard", toon.softAndHard);
    program.Set("fogByDepth", FogByDepth(setting.lighting));
    program.Set("fogColor", Vec3(setting.lighting.fogColor.vec()));
    if (style.texture) {
        style.texture->Bind();
        program.Set("uvScale", style.tiling);
        // Whole repeats are dropped while the number is still a double; a float would lose the
        // fine steps as time grows. A scroll of 0.5 at 1000.5 seconds is 500.25, which leaves
        // 0.25.
        program.Set("uvOffset", Vec2(glm::fract(glm::dvec2(style.scroll) * Time::now())));
    }
    if (isShadowed) {
        glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
        setting.shadows->BindMap();
        // Pictures are bound to whichever unit is active, so unit 0 has to be active again before
        // the next style.
        glActiveTexture(GL_TEXTURE0);
        program.Set("shadowMap", SHADOW_UNIT);
        program.Set("worldToShadow", setting.shadows->WorldToMap());
        program.Set("shadowOffset", setting.shadows->texelSize() * SHADOW_OFFSET);
    }
}

} // namespace engine
