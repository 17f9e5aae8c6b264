/*
 * Holds the shader sources that the passes compile, some in several variants chosen by defines of
 * 0 or 1. Each define that a source tests must be given, since GLSL ES does not take an unknown
 * name in an #if for 0. The attribute locations follow the order of the attributes in the
 * geometries that the passes draw, so the two have to change together.
 */
#pragma once

#include <string_view>

/// The renderer's GLSL. Vertices arrive in world space and colours in sRGB, so that the shaders have little left to do.
namespace engine::shaders {

/// Lit surfaces, and with HULL their outlines. TEXTURED adds the material's picture, SHADOWED the sun's shadow map, FOGGED fog.
inline constexpr std::string_view MESH_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec3 hull;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 color;
uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform vec3 toSun;
uniform float shadowOffset;
uniform vec2 fogByDepth;
uniform vec2 uvScale;
uniform vec2 uvOffset;
out vec4 tint;
out vec3 sunGlowFog;
out vec3 shadowPoint;
out vec2 texturePoint;

void main() {
#if HULL
    gl_Position = worldToClip * vec4(position + hull, 1.0);
#else
    gl_Position = worldToClip * vec4(position, 1.0);
#endif
    tint = color;
    sunGlowFog = vec3(dot(normalAndGlow.xyz, toSun), normalAndGlow.w, gl_Position.w * fogByDepth.x + fogByDepth.y);
    shadowPoint = (worldToShadow * vec4(position + normalAndGlow.xyz * shadowOffset, 1.0)).xyz;
    texturePoint = uv * uvScale + uvOffset;
})";

// Light is the soft part, the hard part and the glow added up and capped at 1, so a glow of 1
// hides all shading. With a shade of 0.6 and a light of 0.5, the colour is multiplied by
// sqrt((0.36 + 1) / 2), about 0.82. The fog colour is multiplied by alpha because the colours are
// premultiplied; without that, fog would show where a surface is clear.
inline constexpr std::string_view MESH_FRAGMENT = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform vec3 shade;
uniform vec2 softAndHard;
uniform vec3 fogColor;
in vec4 tint;
in vec3 sunGlowFog;
in vec3 shadowPoint;
in vec2 texturePoint;
out vec4 result;

void main() {
    vec4 color = tint;
#if TEXTURED
    color *= texture(picture, texturePoint);
#endif
#if HULL
    color.rgb *= shade;
#else
    float sun = smoothstep(0.0, 0.45, sunGlowFog.x);
#if SHADOWED
    sun *= texture(shadowMap, shadowPoint);
#endif
    float light = softAndHard.x * (sunGlowFog.x + 1.0) + softAndHard.y * sun;
    // Squares stand in for linear light, in which the shade is to be mixed.
    color.rgb *= sqrt(mix(shade * shade, vec3(1.0), min(light + sunGlowFog.y, 1.0)));
#endif
#if FOGGED
    color.rgb = mix(color.rgb, fogColor * color.a, clamp(sunGlowFog.z, 0.0, 1.0));
#endif
    result = color;
})";

// Reads just the position, at the same location as in the mesh shader, so it can draw the same
// vertex buffers.
inline constexpr std::string_view DEPTH_VERTEX = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToClip;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
})";

// Nothing to do: the depth is written without the shader's help, and a shadow map has no colour.
inline constexpr std::string_view DEPTH_FRAGMENT = "void main() {}";

// The uv is passed on in both variants, so that one vertex layout fits the plain and the textured
// program.
inline constexpr std::string_view CANVAS_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 canvasToClip;
out vec2 texturePoint;
out vec4 tint;

void main() {
    gl_Position = canvasToClip * vec4(position, 1.0);
    texturePoint = uv;
    tint = color;
})";

inline constexpr std::string_view CANVAS_FRAGMENT = R"(
uniform sampler2D picture;
in vec2 texturePoint;
in vec4 tint;
out vec4 result;

void main() {
#if TEXTURED
    result = tint * texture(picture, texturePoint);
#else
    result = tint;
#endif
})";

} // namespace engine::shaders
