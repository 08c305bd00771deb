/*
 * Defines the one loader behind the typed helpers and instantiates it for the asset types they
 * use.
 */
#include "game/townkit/KitResources.h"

#include "game/content/ResourceMgr.h"

namespace BE {

template <class T>
T* KitResources::Load(const std::string& path) {
    Game::ResourceMgr* resources = Game::ResourceMgr::Instance();
    return resources ? resources->LoadAsset<T>(path) : nullptr;
}

// The template body is visible only here, so a further asset type needs its own line or fails to
// link.
template engine::GameObject* KitResources::Load<engine::GameObject>(const std::string&);
template engine::Sprite* KitResources::Load<engine::Sprite>(const std::string&);
template engine::AudioClip* KitResources::Load<engine::AudioClip>(const std::string&);
template engine::TextAsset* KitResources::Load<engine::TextAsset>(const std::string&);

} // namespace BE
