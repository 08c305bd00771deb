#include "engine/gl/GlShaders.h"

namespace engine::gl {

const char* const GlShaders::kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// The same for many copies of a mesh in one draw: each instance brings its model and normal
// matrices and a tint (its material's colour).
const char* const GlShaders::kMeshInstancedVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
layout(location = 11) in vec4 aTint;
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

// The hull of a mesh: every vertex pushed out along its normal by uOutline (model units).
const char* const GlShaders::kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform float uOutline;
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition + aNormal * uOutline, 1.0);
}
)";

const char* const GlShaders::kOutlineFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Lights: xyz of uLightVector is the direction light travels (w 0) or the position (w 1).
const char* const GlShaders::kMeshFragment = R"(#version 330 core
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
        light += uLightColor[i] * max(dot(n, toLight), 0.0) * fade;
    }
    fragColor = vec4(base.rgb * light, base.a);
}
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

} // namespace engine::gl
