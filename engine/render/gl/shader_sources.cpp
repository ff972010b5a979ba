/*
 * Holds the GLSL of the drawing passes as string constants, mostly vertex and fragment pairs whose
 * out and in names must match. No source has a #version line: ShaderProgram puts it in front,
 * followed by the defines that pick a variant (TEXTURED, LIT, FLAT). Attribute locations are fixed
 * in the text, so the vertex buffers have to follow them. Fog is shared through two macros joined
 * in as adjacent literals: the vertex stage works out a depth, and the fragment stage turns it
 * into an amount.
 */
#include "engine/render/gl/shader_sources.h"

namespace eng::shaders {

// Linear fog by depth along the view: the depth is linear across a triangle, so it is worked out
// per vertex and interpolated exactly, where a distance would need a square root per pixel.
#define RUZAR_FOG_DEPTH               \
    "uniform vec3 uCameraPosition;\n" \
    "uniform vec3 uCameraForward;\n"  \
    "float fogDepth(vec3 world) { return dot(world - uCameraPosition, uCameraForward); }\n"
// Goes after the fragment shader's precision line, as GLSL ES gives floats no default precision in
// that stage. With fog from 20 to 60, uFogParams is (20, 0.025, 1), and a depth of 30 gives 0.25.
// The clamp keeps anything nearer than the start, or behind the camera, at 0, and a z of 0 turns
// fog off.
#define RUZAR_FOG                                                                         \
    "uniform vec3 uFogColor;\n"                                                           \
    "uniform vec3 uFogParams;  // start, 1 / (end - start), 1 when fog is on\n"           \
    "float fogAmount(float depth) {\n"                                                    \
    "    return uFogParams.z * clamp((depth - uFogParams.x) * uFogParams.y, 0.0, 1.0);\n" \
    "}\n"

// Lighting is worked out per vertex: fragments are what a software rasteriser pays for most,
// and on low-poly faces (one normal per face) it looks the same as per pixel.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;         // per copy, locations 4..7
layout(location = 8) in mat3 aNormalMatrix;  // per copy, locations 8..10
layout(location = 11) in vec4 aTint;         // per copy: the material colour
layout(location = 12) in vec4 aEmission;     // per copy
uniform mat4 uViewProjection;
uniform vec2 uUvScale;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uGloss;
)" RUZAR_FOG_DEPTH R"(
// Every varying costs the rasteriser per pixel: without a texture the highlight and emission
// are added here, and the surface colour is all there is.
#ifdef TEXTURED
out vec2 vUv;
out vec3 vAdd;  // highlight and emission, added after the texture multiplies vColor
#endif
out vec4 vColor;
out float vFogDepth;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec4 surface = aColor * aTint;
    vec3 add = aEmission.rgb;
#ifdef LIT
    vec3 n = normalize(aNormalMatrix * aNormal);
    float facing = dot(n, uToLight);
    // Lambert with a little wrap: the shade side keeps some light, so forms stay soft.
    float diffuse = max(facing, 0.0) * 0.8 + (facing * 0.5 + 0.5) * 0.2;
    vec3 lit = surface.rgb * (uAmbient * (0.75 + 0.25 * n.y) + uLightColor * diffuse);
    // A soft shoulder instead of a hard clip keeps sunlit pastels from washing out flat.
    vec3 over = max(lit - 0.75, 0.0);
    vColor = vec4(min(lit, 0.75) + 0.25 * over / (over + 0.25), surface.a);
    vec3 halfway = normalize(uToLight + normalize(uCameraPosition - world.xyz));
    float highlight = pow(max(dot(n, halfway), 0.0), 6.0 + 58.0 * uGloss);
    add += uLightColor * (highlight * uGloss * 0.6 * step(0.0, facing));
#else
    vColor = surface;
#endif
#ifdef TEXTURED
    vUv = aUv * uUvScale;
    vAdd = add;
#else
    vColor.rgb += add;
#endif
    vFogDepth = fogDepth(world.xyz);
    gl_Position = uViewProjection * world;
}
)";

// vColor arrives already lit. With TEXTURED the highlight and emission come separately in vAdd and
// are added after the multiply, so a dark texel does not dim them; without it they are already
// part of vColor. Both stages must be built with the same TEXTURED setting, or vUv and vAdd have
// no source. Fog comes last and changes only the colour, so a transparent surface keeps its alpha.
const char* const kMeshFragment = R"(
precision highp float;
#ifdef TEXTURED
in vec2 vUv;
in vec3 vAdd;
#endif
in vec4 vColor;
in float vFogDepth;
uniform sampler2D uMainTex;
)" RUZAR_FOG R"(
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 color = texture(uMainTex, vUv) * vColor;
    color.rgb += vAdd;
#else
    vec4 color = vColor;  // a texture fetch is the dearest thing a software rasteriser does
#endif
    fragColor = vec4(mix(color.rgb, uFogColor, fogAmount(vFogDepth)), color.a);
}
)";

// Needs no vertex buffer, just a draw of three vertices: (-1, -1), (3, -1) and (-1, 3) in clip
// space, which cover the whole -1..1 square. With z equal to w the depth is exactly 1, so to show
// over a depth buffer cleared to 1 the depth test must let equal depths pass. The direction is
// left at its own length, because normalising it per vertex would bend the interpolation.
const char* const kSkyVertex = R"(
uniform vec3 uCameraForward;
uniform vec3 uRightSpan;  // camera right times the half-width of the view at distance 1
uniform vec3 uUpSpan;     // camera up times the half-height
out vec3 vDirection;
void main() {
    // One triangle over the whole screen, at the far plane. The view ray is linear across it.
    vec2 ndc = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vDirection = uCameraForward + uRightSpan * ndc.x + uUpSpan * ndc.y;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// Normalising here makes y the sine of the ray's height above the horizon. Times 1.8, it reaches
// the full zenith colour at about 34 degrees, and below the horizon it stays at 0. The square root
// makes the change quick near the horizon: at about 8 degrees the sine is 0.139, up is 0.25 and
// the mix is already half.
const char* const kSkyFragment = R"(
precision highp float;
in vec3 vDirection;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColor;
void main() {
    float up = clamp(vDirection.y * inversesqrt(dot(vDirection, vDirection)) * 1.8, 0.0, 1.0);
    fragColor = vec4(mix(uHorizon, uZenith, sqrt(up)), 1.0);
}
)";

// The cast direction must have length 1, or it scales the ellipse as well. With radius 0.5, length
// 2 and direction (1, 0), corner (1, 0) lands 1.0 away along x and corner (0, 1) lands 0.5 away
// along z. The 0.02 lift keeps the flat shape from fighting for depth with ground at the centre's
// height. vCorner is passed on unstretched, so the fragment stage can shade a plain circle.
const char* const kShadowVertex = R"(
layout(location = 0) in vec2 aCorner;        // -1..1
layout(location = 1) in vec4 aCenterRadius;  // per shadow
layout(location = 2) in vec4 aStretch;       // per shadow: cast direction (x, z), length, opacity
uniform mat4 uViewProjection;
)" RUZAR_FOG_DEPTH R"(
out vec2 vCorner;
out float vOpacity;
out float vFogDepth;
void main() {
    // An ellipse drawn out along the cast direction.
    vec2 along = aStretch.xy;
    vec2 across = vec2(-along.y, along.x);
    vec2 offset = (along * aCorner.x * aStretch.z + across * aCorner.y) * aCenterRadius.w;
    vec3 world = aCenterRadius.xyz + vec3(offset.x, 0.02, offset.y);
    vCorner = aCorner;
    vOpacity = aStretch.w;
    vFogDepth = fogDepth(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kShadowFragment = R"(
precision highp float;
in vec2 vCorner;
in float vOpacity;
in float vFogDepth;
uniform vec3 uShadowColor;
)" RUZAR_FOG R"(
out vec4 fragColor;
void main() {
    // Dark across the middle, then a wide soft edge.
    float a = vOpacity * (1.0 - smoothstep(0.35, 1.0, length(vCorner))) * (1.0 - fogAmount(vFogDepth));
    fragColor = vec4(uShadowColor, a);
}
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;          // -1..1
layout(location = 1) in vec4 aPositionSize;    // per particle
layout(location = 2) in vec4 aColor;           // per particle
layout(location = 3) in vec2 aRotationShape;   // per particle
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
)" RUZAR_FOG_DEPTH R"(
out vec2 vCorner;
out vec4 vColor;
out float vShape;
out float vFogDepth;
void main() {
    float c = cos(aRotationShape.x);
    float s = sin(aRotationShape.x);
    vec2 corner = aCorner;
    // Paper squares tumble: their width swings with the spin.
    if (aRotationShape.y > 0.5 && aRotationShape.y < 1.5) corner.x *= 0.25 + 0.75 * abs(cos(aRotationShape.x * 1.7));
    vec2 q = vec2(c * corner.x - s * corner.y, s * corner.x + c * corner.y) * (0.5 * aPositionSize.w);
    vec3 world = aPositionSize.xyz + uCameraRight * q.x + uCameraUp * q.y;
    vCorner = aCorner;
    vColor = aColor;
    vShape = aRotationShape.y;
    vFogDepth = fogDepth(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The puff must be clamped before it is squared: at a corner of the quad 1 - dot is -1, and its
// square would be fully opaque. Halfway out the alpha is 0.75 squared, about 0.56. The glint's
// core ends at about 0.45 from the centre, and its rays are about 0.11 wide to each side and fade
// towards the tips. Alpha below 0.004, about one step of an 8-bit channel, is dropped as it would
// hardly show.
const char* const kParticleFragment = R"(
precision highp float;
in vec2 vCorner;
in vec4 vColor;
in float vShape;
in float vFogDepth;
)" RUZAR_FOG R"(
out vec4 fragColor;
void main() {
    float a;
    vec3 color = vColor.rgb;
    if (vShape < 0.5) {         // soft puff
        float r = clamp(1.0 - dot(vCorner, vCorner), 0.0, 1.0);
        a = r * r;
    } else if (vShape < 1.5) {  // paper square
        a = 1.0;
    } else {                    // glint: a bright core with four rays
        vec2 d = abs(vCorner);
        float core = clamp(1.0 - length(vCorner) * 2.2, 0.0, 1.0);
        float rays = clamp(1.0 - d.x * 9.0, 0.0, 1.0) * (1.0 - d.y) + clamp(1.0 - d.y * 9.0, 0.0, 1.0) * (1.0 - d.x);
        a = clamp(core + rays, 0.0, 1.0);
        color = mix(color, vec3(1.0), core);
    }
    a *= vColor.a;
    if (a < 0.004) discard;
    fragColor = vec4(mix(color, uFogColor, fogAmount(vFogDepth)), a);
}
)";

// Positions are already in world space, so there is no model matrix. Of the texture coordinates,
// only y, which runs across the ribbon, matters to the fragment stage.
const char* const kRibbonVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
)" RUZAR_FOG_DEPTH R"(
out vec4 vColor;
out vec2 vUv;
out float vFogDepth;
void main() {
    vColor = aColor;
    vUv = aUv;
    vFogDepth = fogDepth(aPosition);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// y is 0 and 1 at the two edges and 0.5 in the middle. The cube keeps most of the width solid and
// drops late: y 0.75 gives 0.875 of the alpha, y 0.95 about 0.27, and the edge itself 0.
const char* const kRibbonFragment = R"(
precision highp float;
in vec4 vColor;
in vec2 vUv;
in float vFogDepth;
)" RUZAR_FOG R"(
out vec4 fragColor;
void main() {
    float across = abs(vUv.y * 2.0 - 1.0);
    float edge = 1.0 - across * across * across;  // soft edges, no hard line
    fragColor = vec4(mix(vColor.rgb, uFogColor, fogAmount(vFogDepth)), vColor.a * edge);
}
)";

// World-space positions with a colour per vertex. There is no fog here, so distant lines keep
// their full colour.
const char* const kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Passes the colour through, alpha included, so mediump is enough; a varying may have a different
// precision in each stage.
const char* const kLineFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// A rectangle of two triangles and a bare texture read, with no depth buffer bound: llvmpipe
// draws that on its linear fast path, several times faster than a blit or one big triangle.
const char* const kStretchVertex = R"(
out vec2 vUv;
void main() {
    const vec2 corners[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(1, 1),
                                    vec2(0, 0), vec2(1, 1), vec2(0, 1));
    vUv = corners[gl_VertexID];
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Whether the stretch blends or copies blocks depends on the filter set on the scene texture, not
// on this code.
const char* const kStretchFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

// Takes corners in scene pixels counted from the bottom left, whatever the size of the target. For
// a 640 by 360 scene, pixel (320, 90) becomes texture coordinate (0.5, 0.25) and clip position (0,
// -0.5). kEdgeFragment declares uTexel too, and a uniform shared by both stages must have the same
// precision in each, so linking the two relies on that shader staying highp.
const char* const kAreaVertex = R"(
layout(location = 0) in vec2 aPixel;
uniform vec2 uTexel;  // one scene pixel in texture coordinates
out vec2 vUv;
void main() {
    vUv = aPixel * uTexel;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A luma edge filter: where the luma of a pixel's neighbourhood spans enough contrast, the pixel
// is blurred along the edge (not across it), further the straighter the edge runs, so
// stair-stepped silhouettes take in-between shades; elsewhere it is kept as it is. The four
// corner reads fall between four pixels each, so the linear filter averages them for free.
const char* const kEdgeFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
uniform bool uBlocks;  // the scene is stretched in blocks: each block is one filtered pixel
out vec4 fragColor;
const float kContrastFloor = 1.0 / 24.0;  // below this no edge is seen, however dark
const float kContrastShare = 1.0 / 8.0;   // of the brightest luma around
const float kReach = 6.0;                 // pixels along the edge, at most
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec2 uv = uBlocks ? (floor(vUv / uTexel) + 0.5) * uTexel : vUv;
    vec4 centre = texture(uScene, uv);
    float nw = luma(texture(uScene, uv + vec2(-0.5, 0.5) * uTexel).rgb);
    float ne = luma(texture(uScene, uv + vec2(0.5, 0.5) * uTexel).rgb);
    float sw = luma(texture(uScene, uv + vec2(-0.5, -0.5) * uTexel).rgb);
    float se = luma(texture(uScene, uv + vec2(0.5, -0.5) * uTexel).rgb);
    float m = luma(centre.rgb);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(kContrastFloor, hi * kContrastShare)) {
        fragColor = centre;
        return;
    }
    // Across the gradient is along the edge; the smaller component says how straight it runs.
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float blur = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + blur), -kReach, kReach) * uTexel;
    vec4 inner = 0.5 * (texture(uScene, uv - along / 6.0) + texture(uScene, uv + along / 6.0));
    vec4 outer = 0.5 * inner +
                 0.25 * (texture(uScene, uv - along * 0.5) + texture(uScene, uv + along * 0.5));
    // The wider blur may reach past the edge into another shape: then the narrow one is kept.
    float l = luma(outer.rgb);
    fragColor = l < lo || l > hi ? inner : outer;
}
)";

// Serves both variants of the fragment shader. With FLAT the fragment stage does not declare
// vColor, which still links, since an output nobody reads is allowed; the colour then comes from
// uColor and aColor has no effect. Neither lighting nor fog is applied, so world-space batches
// keep their colours at any distance.
const char* const kUiVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;  // pixels to clip space, or the camera for world-space batches
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// FLAT: the colour is the draw's, for a run of triangles that share one.
const char* const kUiFragment = R"(
precision mediump float;
in vec2 vUv;
#ifdef FLAT
uniform vec4 uColor;
#else
in vec4 vColor;
#endif
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef FLAT
    fragColor = texture(uTexture, vUv) * uColor;
#else
    fragColor = texture(uTexture, vUv) * vColor;
#endif
}
)";

#undef RUZAR_FOG
#undef RUZAR_FOG_DEPTH

}  // namespace eng::shaders
