#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <string>

namespace engine {

// Shaders are named by their material's shader string; this holds what every shader sees:
// the global textures by property name (cleared when the engine resets).
class Shader {
public:
    static void SetGlobalTexture(const std::string& name, Texture2D* texture);
    // None when unset or destroyed.
    static Texture2D* GetGlobalTexture(const std::string& name);

private:
    static inline std::map<std::string, Ref<Texture2D>> globalTextures_;
};

} // namespace engine
