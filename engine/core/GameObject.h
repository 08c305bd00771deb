#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class Transform;

// An object in a scene (or in a template): owns its Transform (always component 0) and its
// other components. A child is owned through its parent's transform, a root by its scene.
class GameObject final : public Object {
public:
    // Creates an active object named `name` under `parent`, or as a root of the active scene.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);

    ~GameObject() override;

    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    // The scene holding the tree; none for templates.
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(const std::string& other) const { return tag == other; }

    // Adds a T (built from `args`). Adding a RectTransform replaces the plain Transform.
    // Awake (and OnEnable when enabled) run at once if the object is active in the hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The kinds of physics callback (MonoBehaviour::ContactMessages) some behaviour here overrides.
    unsigned contactMessages() const { return contactMessages_; }

    // First active object with this name, or, for "a/b/c", the active object at that path
    // ("/a/b" starts at a root).
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Pre-order walk of every loaded scene's trees (persistent objects last); stops when
    // `visit` returns false.
    static void VisitScenes(bool includeInactive, const void* ctx, bool (*visit)(const GameObject*, const void*));

private:
    friend class World;
    friend class Transform;
    friend class Object;
    explicit GameObject(std::string name);

    Component* AttachComponent(std::unique_ptr<Component> component, ComponentCloner cloner);
    template <class T>
    static T* FirstOf(const GameObject* object);
    // The components that are a T, in component order; remembered until the list changes.
    template <class T>
    const std::vector<void*>& Matching() const;
    // Drops the remembered lookups and gathers the contact messages again; called whenever the
    // component list changes.
    void ComponentsChanged();
    GameObject* parentObject() const;
    // Pre-order walk; stops when `visit` returns false. Returns false if stopped.
    bool VisitTree(bool includeInactive, const void* ctx, bool (*visit)(const GameObject*, const void*)) const;

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    struct Lookup {
        const std::type_info* type;
        std::vector<void*> found;
    };
    mutable std::vector<Lookup> lookups_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool destroying_ = false;
    std::size_t storeIndex_ = 0;
    unsigned contactMessages_ = 0;
};

template <class T>
std::unique_ptr<Component> CloneComponentAs(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
    } else {
        return nullptr;
    }
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (requires(T & added) { added.template NoteContactMessages<T>(); })
        component->template NoteContactMessages<T>();
    return static_cast<T*>(AttachComponent(std::move(component), &CloneComponentAs<T>));
}

template <class T>
const std::vector<void*>& GameObject::Matching() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& lookup : lookups_)
        if (lookup.type == type) return lookup.found;
    Lookup lookup{type, {}};
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) lookup.found.push_back(typed);
    }
    return lookups_.emplace_back(std::move(lookup)).found;
}

template <class T>
T* GameObject::FirstOf(const GameObject* object) {
    const std::vector<void*>& found = object->Matching<T>();
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

template <class T>
T* GameObject::GetComponent() const {
    return FirstOf<T>(this);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = object->parentObject()) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* found = FirstOf<T>(object)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (void* typed : Matching<T>()) found.push_back(static_cast<T*>(typed));
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitTree(includeInactive, &found, [](const GameObject* object, const void* ctx) {
        T*& slot = *static_cast<T**>(const_cast<void*>(ctx));
        slot = FirstOf<T>(object);
        return slot == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitTree(includeInactive, &found, [](const GameObject* object, const void* ctx) {
        auto& list = *static_cast<std::vector<T*>*>(const_cast<void*>(ctx));
        for (void* typed : object->Matching<T>()) list.push_back(static_cast<T*>(typed));
        return true;
    });
    return found;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    GameObject::VisitScenes(includeInactive, &found, [](const GameObject* object, const void* ctx) {
        T*& slot = *static_cast<T**>(const_cast<void*>(ctx));
        slot = GameObject::FirstOf<T>(object);
        return slot == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    GameObject::VisitScenes(includeInactive, &found, [](const GameObject* object, const void* ctx) {
        auto& list = *static_cast<std::vector<T*>*>(const_cast<void*>(ctx));
        for (const auto& component : object->components()) {
            if (auto* typed = dynamic_cast<T*>(component.get())) list.push_back(typed);
        }
        return true;
    });
    return found;
}

template <class T>
T* Object::Instantiate(const T* original, Transform* parent) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate clones game objects or their components");
    if (!original) return nullptr;
    const GameObject* source = original->gameObject();
    GameObject* copy = Instantiate(source, parent);
    if (!copy) return nullptr;
    const auto& from = source->components();
    for (std::size_t i = 0; i < from.size() && i < copy->components().size(); ++i) {
        if (from[i].get() == original) return dynamic_cast<T*>(copy->components()[i].get());
    }
    return nullptr;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Object::FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Object::FindObjectsOfType<T>(includeInactive);
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}

} // namespace engine

#include "engine/core/Transform.h"
