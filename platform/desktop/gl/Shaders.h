/*
 * Holds the GLSL sources of three pairs of shaders: one writes depth alone, one lights meshes and
 * looks up their shadows, and one draws flat shapes, plain or textured. What a vertex shader hands
 * on is matched by name and type in its fragment shader, so both must change together. The sources
 * have no #version line: it has to be put in front of them, followed by the macros that choose a
 * variant of the flat shader.
 */
#pragma once

#include <string_view>

// Every fragment shader writes premultiplied alpha. As much as possible is done per vertex, for software drivers.
namespace platform::gl {

inline constexpr std::string_view kDepthVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
invariant gl_Position;

void main() { gl_Position = toClip * vec4(position, 1.0); }
)";

// Depth comes from gl_Position without any help from here, so this also suits a framebuffer that
// has no colour attachment.
inline constexpr std::string_view kDepthFragmentShader = "void main() {}";

// Works out a sunlit and a shaded colour per vertex and leaves the choice between them to the
// fragment shader. A level surface has facing equal to toSun.y, so its sunlight factor is exactly
// 1. Full glow makes both colours the bare paint and the highlight zero, so shadows no longer
// show. The 1e-30 keeps a zero normal at zero instead of dividing by zero. The shadow lookup is
// lifted by 1 texel side where the surface faces the sun, and by 2.5 where the light grazes it.
inline constexpr std::string_view kToonVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 glowAndGloss;
uniform mat4 toClip, toWorld, toShadowMap;
uniform mat3 turnNormal;
uniform vec4 tint, light, shade;
uniform vec3 toSun, toEye;
uniform vec3 texel; // Of the shadow map: its width and height in the map, then its side in the world.
uniform float unlit;
uniform float inflate; // How far each surface is pushed out along its normal, for an outline.
invariant gl_Position;
out vec4 inSun; // Colour and alpha.
out vec4 inShade; // Colour, and how squarely the surface faces the sun.
out vec4 inShadowMap; // Place, and the strength of the highlight.

void main() {
    gl_Position = toClip * vec4(position + normal * inflate, 1.0);
    vec3 world = (toWorld * vec4(position, 1.0)).xyz;
    vec3 n = turnNormal * normal;
    n *= inversesqrt(max(dot(n, n), 1e-30));
    vec4 paint = color * tint;
    float glow = max(glowAndGloss.x, unlit);
    float facing = dot(n, toSun);

    // Level ground shows its colour as given. Shade is richer as well as darker, and lighter towards the sky.
    vec3 sunny = paint.rgb * light.rgb * (1.0 + 0.14 * (facing - toSun.y));
    vec3 shady = paint.rgb * mix(vec3(1.0), paint.rgb, 0.18) * shade.rgb * (1.04 + 0.08 * n.y + 0.08 * dot(n, toEye));
    float turnedAway = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    vec3 rim = (0.5 + 0.5 * paint.rgb) * 0.16 * turnedAway * turnedAway * turnedAway * (1.0 - n.y * n.y);
    inSun = vec4(mix(sunny + rim, paint.rgb, glow), paint.a);
    inShade = vec4(mix(shady + rim * 0.6, paint.rgb, glow), facing);

    // Looking the shadow up a little off the surface keeps it from shading itself.
    vec3 lifted = world + n * texel.z * (1.0 + 1.5 * (1.0 - abs(facing)));
    float highlight = glowAndGloss.y * (1.0 - glow) * pow(max(dot(n, normalize(toSun + toEye)), 0.0), 18.0);
    inShadowMap = vec4((toShadowMap * vec4(lifted, 1.0)).xyz, highlight);
}
)";

// Averages two shadow lookups on either side of the point, which softens the edge. Points beyond
// the map count as open, or the clamped border would throw shadows over them. Light fades in with
// the angle: a facing of 0.14 is halfway from -0.02 to 0.3, so it is half lit.
inline constexpr std::string_view kToonFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec3 texel;
in vec4 inSun, inShade, inShadowMap;
out vec4 result;

void main() {
    vec3 step = vec3(texel.xy * vec2(0.55, 0.35), 0.0);
    float open = 0.5 * (texture(shadowMap, inShadowMap.xyz + step) + texture(shadowMap, inShadowMap.xyz - step));
    vec2 fromMiddle = abs(inShadowMap.xy - 0.5);
    open = max(fromMiddle.x, fromMiddle.y) > 0.5 ? 1.0 : open;
    float lit = smoothstep(-0.02, 0.3, inShade.a) * open;
    vec3 color = mix(inShade.rgb, inSun.rgb + 0.45 * inShadowMap.w, lit);
    result = vec4(color * inSun.a, inSun.a);
}
)";

// Colour is multiplied by alpha before it is interpolated, so the fragment shader only scales it.
// Only the distance field variant reads the edge.
inline constexpr std::string_view kFlatVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;
uniform mat4 toClip;
out vec3 uvAndEdge;
out vec4 tint;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    uvAndEdge = vec3(uv, edge);
    tint = vec4(color.rgb * color.a, color.a);
}
)";

// For a distance field, the distance to the edge is turned into pixels and then into coverage:
// 0.51 against an edge of 0.5, changing by 0.04 a pixel, gives 0.25 + 0.5 = 0.75. The floor of
// 1e-4 avoids dividing by zero where the field is even. ADDITIVE goes with any of the three
// variants: with alpha at zero, premultiplied blending adds the colour and hides nothing behind
// it.
inline constexpr std::string_view kFlatFragmentShader = R"(
uniform sampler2D picture;
in vec3 uvAndEdge;
in vec4 tint;
out vec4 result;

void main() {
#if defined(PLAIN)
    result = tint;
#elif defined(DISTANCE_FIELD)
    float inside = texture(picture, uvAndEdge.xy).a - uvAndEdge.z;
    float perPixel = max(length(vec2(dFdx(inside), dFdy(inside))), 1e-4);
    result = tint * clamp(inside / perPixel + 0.5, 0.0, 1.0);
#else
    result = tint * texture(picture, uvAndEdge.xy, -0.3);
#endif
#if defined(ADDITIVE)
    result.a = 0.0;
#endif
}
)";

} // namespace platform::gl
