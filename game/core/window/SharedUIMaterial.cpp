/*
 * Keeps a cache of materials keyed by shader name, which owns them and lends out raw pointers that
 * are valid until the engine resets.
 */
#include "game/core/window/SharedUIMaterial.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/render/Shader.h"

namespace Game::UI {

namespace {

std::map<std::string, std::unique_ptr<engine::Material>>& Materials() {
    static std::map<std::string, std::unique_ptr<engine::Material>> materials;
    // The static initialiser runs once, so repeated calls do not add further reset hooks.
    static const bool registered = [] {
        engine::Engine::AddResetHook([] { materials.clear(); });
        return true;
    }();
    (void)registered;
    return materials;
}

} // namespace

engine::Material* SharedUIMaterial::Get(const std::string& shader) {
    auto& materials = Materials();
    if (auto found = materials.find(shader); found != materials.end()) return found->second.get();
    // Checked before inserting, so an unknown shader leaves no entry and is looked up again next
    // time.
    if (!engine::Shader::Find(shader)) return nullptr;
    return materials.emplace(shader, std::make_unique<engine::Material>(shader)).first->second.get();
}

} // namespace Game::UI
