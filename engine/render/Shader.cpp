/*
 * Holds the global textures and the set of removed shader names, both emptied by one engine reset
 * hook.
 */
#include "engine/render/Shader.h"

#include "engine/core/Engine.h"

namespace engine {

void Shader::RegisterReset() {
    // The static initialiser runs once, so the hook is added a single time. Both setters call this
    // before they change anything.
    static const bool registered = [] {
        Engine::AddResetHook([] {
            globalTextures_.clear();
            removed_.clear();
        });
        return true;
    }();
    (void)registered;
}

void Shader::SetGlobalTexture(const std::string& name, Texture2D* texture) {
    RegisterReset();
    globalTextures_[name] = texture;
}

bool Shader::Find(const std::string& name) {
    static const std::set<std::string> builtIn{"UI/Default", kUiOutlineEx, kUiGray, kUiBlur, kMaskAdditive};
    return builtIn.contains(name) && !removed_.contains(name);
}

void Shader::SetRemoved(const std::string& name, bool removed) {
    RegisterReset();
    if (removed)
        removed_.insert(name);
    else
        removed_.erase(name);
}

Texture2D* Shader::GetGlobalTexture(const std::string& name) {
    // Looking up with find avoids adding an empty entry for an unknown name.
    auto found = globalTextures_.find(name);
    return found == globalTextures_.end() ? nullptr : found->second.get();
}

} // namespace engine
