#include "engine/gl/GlShaders.h"

#include <string>

namespace engine::gl {

namespace {

// One vertex stage for single meshes and for many copies of a mesh in one draw; with
// INSTANCED each instance brings its model and normal matrices and a tint (its material's colour).
const std::string kMeshVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#ifdef INSTANCED
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
layout(location = 11) in vec4 aTint;
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
const vec4 aTint = vec4(1.0);
#define aModel uModel
#define aNormalMatrix uNormalMatrix
#endif
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aTint * aColor;
    gl_Position = uViewProjection * world;
}
)";
const std::string kMeshVertexSource = "#version 330 core\n" + kMeshVertexBody;
const std::string kMeshInstancedVertexSource = "#version 330 core\n#define INSTANCED\n" + kMeshVertexBody;

// Lights: xyz of uLightVector is the direction light travels (w 0) or the position (w 1). Light
// uShadowLight (-1: none) is dimmed by uShadowStrength where the shadow map holds a nearer caster: one
// comparison, or with uShadowSoft a 4x4 grid of filtered comparisons around the point. The point is
// first moved off its surface along the normal so that a surface does not shadow itself. Without
// SHADOWS the lookup is left out: a rasteriser may run it for every lit fragment whatever the branch.
const std::string kMeshFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uLit;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightVector[8];
uniform vec3 uLightColor[8];
uniform float uLightRange[8];
out vec4 fragColor;
#ifdef SHADOWS
uniform int uShadowLight;
uniform bool uReceive;
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform bool uShadowSoft;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform float uShadowOffset;
float Unshadowed(vec3 n) {
    vec3 at = (uShadowMatrix * vec4(vWorld + n * uShadowOffset, 1.0)).xyz;
    at.z = clamp(at.z, 0.0, 1.0);
    if (!uShadowSoft) return texture(uShadowMap, at);
    float sum = 0.0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            sum += texture(uShadowMap, vec3(at.xy + (vec2(x, y) - 1.5) * 1.5 * uShadowTexel, at.z));
    return sum / 16.0;
}
#endif
void main() {
    vec4 base = uColor * vColor * texture(uTexture, vUv);
    if (!uLit || dot(vNormal, vNormal) < 1e-8) { fragColor = base; return; }
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        float fade = 1.0;
        if (uLightVector[i].w == 0.0) {
            toLight = -normalize(uLightVector[i].xyz);
        } else {
            vec3 offset = uLightVector[i].xyz - vWorld;
            float distance = length(offset);
            toLight = offset / max(distance, 1e-5);
            fade = clamp(1.0 - distance / uLightRange[i], 0.0, 1.0);
            fade *= fade;
        }
        float facing = max(dot(n, toLight), 0.0);
#ifdef SHADOWS
        if (i == uShadowLight && uReceive && facing > 0.0) fade *= 1.0 - uShadowStrength * (1.0 - Unshadowed(n));
#endif
        light += uLightColor[i] * facing * fade;
    }
    fragColor = vec4(base.rgb * light, base.a);
}
)";
const std::string kMeshFragmentSource = "#version 330 core\n#define SHADOWS\n" + kMeshFragmentBody;
const std::string kMeshUnshadowedFragmentSource = "#version 330 core\n" + kMeshFragmentBody;

} // namespace

const char* const GlShaders::kMeshVertex = kMeshVertexSource.c_str();
const char* const GlShaders::kMeshInstancedVertex = kMeshInstancedVertexSource.c_str();
const char* const GlShaders::kMeshFragment = kMeshFragmentSource.c_str();
const char* const GlShaders::kMeshUnshadowedFragment = kMeshUnshadowedFragmentSource.c_str();

// Instances of a mesh seen from the shadow-casting light; only their depth is kept.
const char* const GlShaders::kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

const char* const GlShaders::kShadowFragment = R"(#version 330 core
void main() {}
)";

// The hull of a mesh: every vertex pushed out along its normal by uOutline (model units).
const char* const GlShaders::kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform float uOutline;
uniform vec2 uScreenOffset;
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition + aNormal * uOutline, 1.0);
    gl_Position.xy += uScreenOffset * gl_Position.w;
}
)";

const char* const GlShaders::kOutlineFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

const char* const GlShaders::kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

const char* const GlShaders::kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Outlined text: uv1 and uv2 bound the glyph's own part of the texture, the tangent holds
// the texel size and the outline's blue and alpha (uv3 its red and green), the normal the
// shadow offset in texels along the glyph's texture axes and the outline width in texels.
const char* const GlShaders::kUiOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv1;
layout(location = 4) in vec2 aUv2;
layout(location = 5) in vec2 aUv3;
layout(location = 6) in vec3 aNormal;
layout(location = 7) in vec4 aTangent;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec2 vUvMin;
out vec2 vUvMax;
out vec4 vOutline;
out vec2 vTexel;
out vec3 vShadowWidth;
void main() {
    vUv = aUv;
    vColor = aColor;
    vUvMin = aUv1;
    vUvMax = aUv2;
    vOutline = vec4(aUv3, aTangent.zw);
    vTexel = aTangent.xy;
    vShadowWidth = aNormal;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The glyph over its outline (twelve samples on a ring of the outline width), over the
// shadow: glyph and outline sampled again at the shadow offset, in the outline colour.
const char* const GlShaders::kUiOutlineFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vUvMin;
in vec2 vUvMax;
in vec4 vOutline;
in vec2 vTexel;
in vec3 vShadowWidth;
uniform sampler2D uTexture;
out vec4 fragColor;
float Glyph(vec2 uv) {
    vec2 inside = step(vUvMin, uv) * step(uv, vUvMax);
    return texture(uTexture, uv).a * inside.x * inside.y;
}
float Ring(vec2 uv) {
    vec2 radius = vTexel * vShadowWidth.z;
    float alpha = Glyph(uv);
    for (int i = 0; i < 12; ++i) {
        float angle = float(i) * 0.52359878;
        alpha = max(alpha, Glyph(uv + vec2(cos(angle), sin(angle)) * radius));
    }
    return alpha;
}
void main() {
    float glyph = Glyph(vUv) * vColor.a;
    float back = Ring(vUv);
    if (dot(vShadowWidth.xy, vShadowWidth.xy) > 1e-8) back = max(back, Ring(vUv - vShadowWidth.xy * vTexel));
    back *= vOutline.a;
    float alpha = glyph + back * (1.0 - glyph);
    vec3 rgb = (vColor.rgb * glyph + vOutline.rgb * back * (1.0 - glyph)) / max(alpha, 1e-5);
    fragColor = vec4(rgb, alpha);
}
)";

const char* const GlShaders::kUiGrayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    fragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
)";

// A Gaussian blur over 9x9 samples spread to uRadius texels.
const char* const GlShaders::kUiBlurFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec2 uTexel;
uniform float uRadius;
out vec4 fragColor;
void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    vec2 step = uTexel * uRadius / 4.0;
    for (int y = -4; y <= 4; ++y)
        for (int x = -4; x <= 4; ++x) {
            float weight = exp(-float(x * x + y * y) / 8.0);
            sum += texture(uTexture, vUv + vec2(x, y) * step) * weight;
            total += weight;
        }
    fragColor = sum / total * vColor;
}
)";

// Particles and trails: world-space vertices, optionally clipped to a world xy rectangle.
const char* const GlShaders::kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition.xy;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const GlShaders::kParticleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vWorld;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform bool uClip;
uniform vec4 uClipRect;
out vec4 fragColor;
void main() {
    if (uClip && (any(lessThan(vWorld, uClipRect.xy)) || any(greaterThan(vWorld, uClipRect.zw)))) discard;
    fragColor = texture(uTexture, vUv) * vColor * uTint;
}
)";

} // namespace engine::gl
