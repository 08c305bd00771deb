#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace Game {

// The one persistent component of an ad class: found in the loaded scenes or created on an
// object of the class's fixed name, which survives scene loads.
class PersistentInstance {
public:
    // The registered instance, else one found in the loaded scenes, else a new one on `name`.
    template <class T>
    static T& Get(const engine::Ref<T>& instance, const char* name) {
        if (instance) return *instance;
        if (T* found = engine::FindObjectOfType<T>(true)) return *found;
        return *engine::GameObject::Create(name)->AddComponent<T>();
    }
    // Called when a component is created: the first becomes the instance, named and kept
    // across scene loads; true when `self` is now the instance.
    template <class T>
    static bool Register(engine::Ref<T>& instance, T* self, const char* name) {
        if (instance) return false;
        instance = engine::Ref<T>(self);
        engine::GameObject* holder = self->gameObject();
        if (holder->name != name) holder->name = name;
        engine::DontDestroyOnLoad(holder);
        return true;
    }
};

} // namespace Game
