#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Transform;

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectHandle {
    Object* object = nullptr;
};

// Base of every engine object: an instance id, a name and a liveness handle read by Ref.
class Object {
public:
    Object();
    explicit Object(std::string objectName);
    // A copy is a new object: new id and handle, same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::string name;

    int GetInstanceID() const { return instanceId_; }
    // False once destroyed (immediately for DestroyImmediate, at end of frame for Destroy).
    bool alive() const { return handle_->object != nullptr; }
    const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

    // Destroys a game object (with its children), a component, or an asset at the end of
    // the frame, or after `delay` seconds of scaled time.
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    // The object's tree is kept when scenes are unloaded.
    static void DontDestroyOnLoad(Object* object);

    // Clones a game object tree (see Instantiate.h for the rules).
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    // Clones the component's object; returns the matching component of the copy.
    template <class T>
    static T* Instantiate(const T* original, Transform* parent = nullptr);

    // Scene-wide queries in hierarchy order (defined in GameObject.h). By default only objects
    // active in the hierarchy count.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    // Marks the object dead so every Ref reads none. Called by the engine.
    void Invalidate();
    friend class World;

private:
    int instanceId_;
    std::shared_ptr<ObjectHandle> handle_;
};

// Free forms for code outside components.
void Destroy(Object* object, float delay = 0.0f);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(Object* object);

} // namespace engine
