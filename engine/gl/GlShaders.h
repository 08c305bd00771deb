#pragma once

namespace engine::gl {

// GLSL 3.30 sources of the backend's programs.
struct GlShaders {
    static const char* const kMeshVertex;
    static const char* const kMeshInstancedVertex;
    static const char* const kMeshFragment;
    // The mesh fragment stage without the shadow lookup, for cameras no light throws shadows for.
    static const char* const kMeshUnshadowedFragment;
    static const char* const kShadowVertex;
    static const char* const kShadowFragment;
    static const char* const kOutlineVertex;
    static const char* const kOutlineFragment;
    static const char* const kUiVertex;
    static const char* const kUiFragment;
    static const char* const kUiOutlineVertex;
    static const char* const kUiOutlineFragment;
    static const char* const kUiGrayFragment;
    static const char* const kUiBlurFragment;
    static const char* const kParticleVertex;
    static const char* const kParticleFragment;
    static constexpr int kMaxLights = 8;
};

} // namespace engine::gl
