#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Component;

using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);

// Something attached to a game object. The engine calls the lifecycle hooks below; a plain
// component counts as always enabled. Components are copied with their copy constructor
// when a tree is cloned; a component type needs no extra code for that.
class Component : public Object {
public:
    Component();
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;

    // True for plain components; Behaviour answers its enabled flag.
    virtual bool enabledForLifecycle() const { return true; }

protected:
    // Lifecycle, called by the engine (see ENGINE.md for the order).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    ComponentCloner cloner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledDispatched_ = false; // OnEnable ran and OnDisable has not yet
    bool startQueued_ = false;
    bool destroying_ = false;
};

} // namespace engine

// Member templates are defined in GameObject.h, which needs this class complete.
#include "engine/core/GameObject.h"
