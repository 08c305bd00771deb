/*
 * Implements object searches and the bookkeeping around an object's component list. Creation,
 * activation and attachment are handed to the World, while searches walk the transform trees and
 * pass an untyped context pointer to a captureless callback. The callback's result steers the
 * walk: true goes on, false ends it for the remaining trees and scenes as well. Component lookups
 * are cached, so a change to the list must be followed by ComponentsChanged.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ContactListeners.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct PathQuery {
    std::string first;
    std::string rest;
    GameObject* found;
};

// Resolves the rest of a path from an object the callers already know to be active; an empty rest
// means that object is itself the answer.
GameObject* FollowActivePath(const GameObject* from, const std::string& rest) {
    if (rest.empty()) return const_cast<GameObject*>(from);
    Transform* target = from->transform()->Find(rest);
    if (!target) return nullptr;
    return target->gameObject()->activeInHierarchy() ? target->gameObject() : nullptr;
}

} // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateGameObject(std::move(name), parent, false);
}

GameObject* GameObject::parentObject() const {
    Transform* parent = transform_->parent();
    return parent ? parent->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) { World::Get().SetActive(*this, active); }

void GameObject::ComponentsChanged() {
    // The cache holds raw pointers to components, so an entry kept past a removal could point at a
    // destroyed one.
    lookups_.clear();
    unsigned messages = 0;
    for (const auto& component : components_) {
        if (auto* behaviour = dynamic_cast<const MonoBehaviour*>(component.get()))
            messages |= behaviour->contactMessages();
    }
    // The version moves only when the combined mask differs, so adding a component without contact
    // callbacks does not make listener caches ask again.
    if (messages != contactMessages_) ContactListeners::Changed();
    contactMessages_ = messages;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, ComponentCloner cloner) {
    return World::Get().Attach(*this, std::move(component), cloner);
}

bool GameObject::VisitTree(bool includeInactive, const void* ctx, bool (*visit)(const GameObject*, const void*)) const {
    // An inactive object hides its whole subtree. The result is still true, because skipping is
    // not stopping and siblings must be visited.
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(this, ctx)) return false;
    // A local vector keeps the loop's iterators valid if the visitor changes the child list.
    const std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) {
        if (!child->gameObject()->VisitTree(includeInactive, ctx, visit)) return false;
    }
    return true;
}

void GameObject::VisitScenes(bool includeInactive, const void* ctx, bool (*visit)(const GameObject*, const void*)) {
    for (Scene* scene : World::Get().LoadedScenes()) {
        const std::vector<GameObject*> roots = scene->GetRootGameObjects();
        for (GameObject* root : roots) {
            if (!root->VisitTree(includeInactive, ctx, visit)) return;
        }
    }
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    const bool rootsOnly = !nameOrPath.empty() && nameOrPath.front() == '/';
    const std::string path = rootsOnly ? nameOrPath.substr(1) : nameOrPath;
    const std::size_t slash = path.find('/');
    // For "/a/b/c" the path is "a/b/c", first is "a" and rest is "b/c". For a plain "a" there is
    // no slash, so first is the whole name and rest is empty.
    PathQuery query{path.substr(0, slash), slash == std::string::npos ? std::string() : path.substr(slash + 1),
                    nullptr};
    if (rootsOnly) {
        for (Scene* scene : World::Get().LoadedScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (root->activeInHierarchy() && root->name == query.first) {
                    // A root that lacks the rest of the path does not end the search, since a
                    // later root may share its name.
                    if (GameObject* found = FollowActivePath(root, query.rest)) return found;
                }
            }
        }
        return nullptr;
    }
    VisitScenes(false, &query, [](const GameObject* object, const void* ctx) {
        // The context arrives as const, but it points at the non-const local query, so casting the
        // const away to store the result is allowed.
        auto& q = *static_cast<PathQuery*>(const_cast<void*>(ctx));
        if (object->name != q.first) return true;
        q.found = FollowActivePath(object, q.rest);
        return q.found == nullptr;
    });
    return query.found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    // Gathers each match before taking the first, so this costs a full walk even when the first
    // object visited has the tag.
    auto found = FindGameObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    struct Query {
        const std::string& tag;
        std::vector<GameObject*> found;
    } query{tag, {}};
    VisitScenes(false, &query, [](const GameObject* object, const void* ctx) {
        auto& q = *static_cast<Query*>(const_cast<void*>(ctx));
        if (object->tag == q.tag) q.found.push_back(const_cast<GameObject*>(object));
        return true;
    });
    return query.found;
}

} // namespace engine
