#include "engine/render/Shader.h"

#include "engine/core/Engine.h"

namespace engine {

void Shader::SetGlobalTexture(const std::string& name, Texture2D* texture) {
    static const bool registered = [] {
        Engine::AddResetHook([] { globalTextures_.clear(); });
        return true;
    }();
    (void)registered;
    globalTextures_[name] = texture;
}

Texture2D* Shader::GetGlobalTexture(const std::string& name) {
    auto found = globalTextures_.find(name);
    return found == globalTextures_.end() ? nullptr : found->second.get();
}

} // namespace engine
