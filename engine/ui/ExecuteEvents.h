#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

// Finds and calls handler interfaces on objects and their parents.
class ExecuteEvents {
public:
    template <class Handler>
    static bool Has(const GameObject* object) {
        for (const auto& component : object->components())
            if (dynamic_cast<Handler*>(component.get()) && IsLive(component.get())) return true;
        return false;
    }

    // The first object from `start` upwards with a live Handler, or none.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (Transform* at = start ? start->transform() : nullptr; at; at = at->parent())
            if (Has<Handler>(at->gameObject())) return at->gameObject();
        return nullptr;
    }

    // Calls `call` on every live Handler of the object; true when there was one.
    template <class Handler, class Call>
    static bool Execute(GameObject* object, Call call) {
        if (!object) return false;
        bool handled = false;
        auto components = object->GetComponents<Handler>();
        for (Handler* handler : components) {
            if (!IsLive(dynamic_cast<Component*>(handler))) continue;
            call(*handler);
            handled = true;
        }
        return handled;
    }

    // Executes on the first handler object upwards; returns it, or none.
    template <class Handler, class Call>
    static GameObject* ExecuteHierarchy(GameObject* start, Call call) {
        GameObject* target = GetEventHandler<Handler>(start);
        Execute<Handler>(target, call);
        return target;
    }

private:
    static bool IsLive(Component* component) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        return component && component->alive() && (!behaviour || behaviour->isActiveAndEnabled());
    }
};

} // namespace engine::ui
