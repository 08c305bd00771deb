#pragma once

#include "engine/core/GameObject.h"
#include "game/core/pool/PoolItem.h"

// Adds and removes components on objects that may be pooled copies.
class PoolComponentUtil {
public:
    template <class T>
    static T* AddComponent(engine::GameObject* object) {
        if (auto* item = object->GetComponentInParent<Game::Pool::PoolItem>(true))
            return item->PoolAddComponent<T>(object);
        return object->AddComponent<T>();
    }
    static void DestroyComponent(engine::Component* component);
};
