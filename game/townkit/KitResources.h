#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/render/Sprite.h"

#include <string>

namespace BE {

// The kit's assets by resource path, loaded through the game's resource manager (none when it
// is not set up or the asset is missing).
class KitResources {
public:
    static engine::GameObject* Template(const std::string& path) { return Load<engine::GameObject>(path); }
    static engine::Sprite* Sprite(const std::string& path) { return Load<engine::Sprite>(path); }
    static engine::AudioClip* Clip(const std::string& path) { return Load<engine::AudioClip>(path); }
    static engine::TextAsset* Text(const std::string& path) { return Load<engine::TextAsset>(path); }

private:
    template <class T>
    static T* Load(const std::string& path);
};

} // namespace BE
