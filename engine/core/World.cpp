/*
 * Owns the objects and scenes and drives their lifecycle. Attaching and activating components
 * fills the start queue and the per-message call lists, which Frame then walks in a fixed order of
 * phases. Destruction moves objects and components from the live lists into graveyards that are
 * emptied at the start of the next frame or in Reset, so pointers held further up the call stack
 * stay usable meanwhile. Callbacks may create, destroy or switch objects in the middle of a walk,
 * which is why the loops here work with indices, copies, Refs and gaps. Structural changes raise
 * hierarchyVersion_, which outdates cached poses.
 */
#include "engine/core/World.h"

#include "engine/core/Application.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {

const char* const kDefaultSceneName = "Untitled";
const char* const kPersistentSceneName = "DontDestroyOnLoad";
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
constexpr int kMaxFixedStepsPerFrame = 16;

// Anything but the two named cases resolves to LateUpdate, so a further message would need a case
// of its own.
MessageCall::Function ResolveMessage(const MonoBehaviour& behaviour, int message) {
    switch (message) {
    case World::kFixedUpdate:
        return MessageCall::Resolve<&MonoBehaviour::FixedUpdate>(behaviour);
    case World::kUpdate:
        return MessageCall::Resolve<&MonoBehaviour::Update>(behaviour);
    default:
        return MessageCall::Resolve<&MonoBehaviour::LateUpdate>(behaviour);
    }
}

template <class F>
void ForEachInSubtree(GameObject& root, F&& visit) {
    visit(root);
    // A copy, because the visit may change the children list. Visited objects come before their
    // children.
    const std::vector<Transform*> children = root.transform()->children();
    for (Transform* child : children) ForEachInSubtree(*child->gameObject(), visit);
}

} // namespace

World& World::Get() {
    static World world;
    return world;
}

World::World() {
    scenes_.push_back(std::make_unique<Scene>(kDefaultSceneName));
    activeScene_ = scenes_.back().get();
    // The persistent scene is kept outside scenes_, so the unloading loop of a Single load never
    // reaches it.
    persistentScene_ = std::make_unique<Scene>(kPersistentSceneName);
}

// ---- objects ---------------------------------------------------------------------------

void World::Store(std::unique_ptr<GameObject> object) {
    // The object remembers its slot, which lets Unstore remove it without a search.
    object->storeIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

void World::Unstore(GameObject& object) {
    const std::size_t index = object.storeIndex_;
    deadObjects_.push_back(std::move(objects_[index]));
    // The last object fills the hole: removing slot 1 of 4 moves the object from slot 3 to slot 1
    // and updates its index. The order of objects_ is therefore not the order of creation.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->storeIndex_ = index;
    }
    objects_.pop_back();
}

std::vector<GameObject*>* World::RootList(GameObject& object) {
    // Objects without a scene, such as templates, have no root list, so callers must handle null.
    return object.scene_ ? &object.scene_->roots_ : nullptr;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent, bool asTemplate) {
    ++hierarchyVersion_;
    auto created = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = created.get();
    Store(std::move(created));
    // Parent lists hold transforms, so the transform has to exist before the object can be linked
    // below.
    object->AddComponent<Transform>();
    if (parent) {
        GameObject* owner = parent->gameObject();
        object->scene_ = owner->scene_;
        object->isTemplate_ = owner->isTemplate_;
        object->transform_->parent_ = parent;
        parent->children_.push_back(object->transform_);
        // The flag is copied without running Activate: the new object has nothing to wake yet, and
        // components added later are woken by Attach when the flag is set.
        object->activeInHierarchy_ = owner->activeInHierarchy_;
    } else if (asTemplate) {
        // With no scene and activeInHierarchy_ left unset, components attached to a template get
        // no Awake.
        object->isTemplate_ = true;
    } else {
        object->scene_ = activeScene_;
        activeScene_->roots_.push_back(object);
        object->activeInHierarchy_ = true;
    }
    return object;
}

Component* World::Attach(GameObject& object, std::unique_ptr<Component> component, ComponentCloner cloner) {
    ++hierarchyVersion_;
    Component* added = component.get();
    added->gameObject_ = &object;
    added->cloner_ = cloner;
    if (auto* transform = dynamic_cast<Transform*>(added)) {
        Transform* existing = object.transform_;
        // An object has exactly one transform. An existing rect is kept, and so is a plain one
        // when another plain one arrives. The component passed in is then freed on return, and
        // callers must use the returned pointer.
        if (existing && (existing->isRect() || !transform->isRect())) return existing;
        if (existing) {
            // A RectTransform takes the place of the plain Transform.
            transform->parent_ = existing->parent_;
            transform->children_ = std::move(existing->children_);
            transform->localPosition_ = existing->localPosition_;
            transform->SetLocalRotation(existing->localRotation_);
            transform->SetLocalScale(existing->localScale_);
            for (Transform* child : transform->children_) child->parent_ = transform;
            if (transform->parent_) {
                auto& siblings = transform->parent_->children_;
                // Replacing in place keeps the object's position among its siblings.
                std::replace(siblings.begin(), siblings.end(), existing, static_cast<Transform*>(transform));
            }
            existing->Invalidate();
            // The transform is always the first component, so front() is the one being replaced.
            // It goes to the graveyard because callers may still hold a pointer to it.
            deadComponents_.push_back(std::move(object.components_.front()));
            object.components_.front() = std::move(component);
            object.ComponentsChanged();
        } else {
            // Inserting at the front establishes the rule that the transform comes first, which
            // the replacement above and CloneTree rely on.
            object.components_.insert(object.components_.begin(), std::move(component));
            object.ComponentsChanged();
        }
        object.transform_ = transform;
        return transform;
    }
    object.components_.push_back(std::move(component));
    object.ComponentsChanged();
    // On an active object Awake and OnEnable run before Attach returns. On an inactive one they
    // wait for Activate.
    if (object.activeInHierarchy_) EnableComponent(*added);
    return added;
}

void World::EnableComponent(Component& component) {
    Ref<Component> guard(&component);
    if (!component.awoken_) {
        // Set before the call, so that an activation triggered from within Awake does not run
        // Awake again.
        component.awoken_ = true;
        component.Awake();
        // Awake may have destroyed this component or switched its object off, and then nothing
        // more may be dispatched.
        if (!guard || !component.gameObject_->activeInHierarchy_) return;
    }
    // A disabled component still had its Awake above, but gets neither OnEnable nor Start yet.
    // enabledDispatched_ pairs OnEnable with OnDisable, so neither is sent twice in a row.
    if (!component.enabledForLifecycle() || component.enabledDispatched_) return;
    component.enabledDispatched_ = true;
    ++hierarchyVersion_;
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(&component)) RegisterUpdate(*behaviour);
    // startQueued_ keeps one queue entry per component even if it is disabled and enabled again
    // before its first Start.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        startQueue_.emplace_back(&component);
    }
    component.OnEnable();
}

void World::DisableComponent(Component& component) {
    if (!component.enabledDispatched_) return;
    ++hierarchyVersion_;
    // Cleared before the callback, so that switching the object off from within OnDisable does not
    // send it again.
    component.enabledDispatched_ = false;
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(&component)) UnregisterUpdate(*behaviour);
    component.OnDisable();
}

void World::Activate(GameObject& object) {
    if (object.activeInHierarchy_ || !object.activeSelf_ || object.destroying_) return;
    std::vector<Ref<GameObject>> marked;
    // The whole subtree is marked before the first Awake, so a parent's Awake already sees its
    // active children as active.
    MarkActiveSubtree(object, marked);
    // An earlier Awake may destroy or switch off objects further down the list.
    for (const Ref<GameObject>& each : marked) {
        if (each && each->activeInHierarchy_) EnableComponents(*each);
    }
    ++hierarchyVersion_; // what was read during the callbacks may be out of date
}

void World::MarkActiveSubtree(GameObject& object, std::vector<Ref<GameObject>>& marked) {
    object.activeInHierarchy_ = true;
    marked.emplace_back(&object);
    for (Transform* child : object.transform_->children_) {
        GameObject& each = *child->gameObject();
        // The descent stops at a child that is switched off itself, so everything below that child
        // stays inactive too.
        if (each.activeSelf_ && !each.destroying_ && !each.activeInHierarchy_) MarkActiveSubtree(each, marked);
    }
}

void World::EnableComponents(GameObject& object) {
    Ref<GameObject> guard(&object);
    // The size is read again on each turn, so components added by a callback are reached as well.
    // The walk ends once a callback destroys the object or switches it off.
    for (std::size_t i = 0; i < object.components_.size() && guard && object.activeInHierarchy_; ++i) {
        EnableComponent(*object.components_[i]);
    }
}

void World::Deactivate(GameObject& object) {
    if (!object.activeInHierarchy_) return;
    // The flag drops first, so OnDisable callbacks already see the object as inactive.
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // Routines are stopped even for a behaviour that is already disabled, where
        // DisableComponent would return early.
        if (auto* behaviour = dynamic_cast<MonoBehaviour*>(&component)) routines_.StopAll(*behaviour);
        DisableComponent(component);
    }
    // A copy, because OnDisable callbacks may reparent children.
    const std::vector<Transform*> children = object.transform_->children();
    for (Transform* child : children) Deactivate(*child->gameObject());
    ++hierarchyVersion_;
}

void World::RefreshActivity(GameObject& object) {
    Transform* parent = object.transform_->parent_;
    // A root counts as having an active parent only if it belongs to a scene. Templates have none
    // and so stay inactive whatever activeSelf_ says.
    const bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : (object.scene_ != nullptr);
    const bool shouldBeActive = object.activeSelf_ && parentActive && !object.destroying_;
    if (shouldBeActive == object.activeInHierarchy_) return;
    if (shouldBeActive) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void World::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    // The object's own flag changes even below an inactive parent. RefreshActivity then finds
    // nothing to do, and the flag takes effect when the parent wakes.
    object.activeSelf_ = active;
    ++hierarchyVersion_;
    RefreshActivity(object);
}

void World::SetSceneOfTree(GameObject& object, Scene* scene, bool isTemplate) {
    ForEachInSubtree(object, [&](GameObject& each) {
        each.scene_ = scene;
        each.isTemplate_ = isTemplate;
    });
}

// Changes only the links, the root lists and the scene of the subtree. Pose and activity are left
// to Transform::SetParent, which updates them afterwards.
void World::Reparent(Transform& child, Transform* parent) {
    ++hierarchyVersion_;
    GameObject& object = *child.gameObject();
    if (child.parent_) {
        auto& siblings = child.parent_->children_;
        // Relies on both directions agreeing: a transform with a parent is in that parent's
        // children_, and a root with a scene is in that scene's roots_.
        siblings.erase(std::find(siblings.begin(), siblings.end(), &child));
    } else if (object.scene_) {
        auto& roots = object.scene_->roots_;
        roots.erase(std::find(roots.begin(), roots.end(), &object));
    }
    child.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&child);
        GameObject& owner = *parent->gameObject();
        SetSceneOfTree(object, owner.scene_, owner.isTemplate_);
    } else {
        // A detached object stays in its scene, and a template without a scene stays a template.
        // Anything else lands in the active scene.
        Scene* scene = object.scene_ ? object.scene_ : (object.isTemplate_ ? nullptr : activeScene_);
        if (scene) scene->roots_.push_back(&object);
        SetSceneOfTree(object, scene, scene == nullptr);
    }
}

void World::DontDestroyOnLoad(Object* target) {
    GameObject* object = dynamic_cast<GameObject*>(target);
    if (auto* component = dynamic_cast<Component*>(target)) object = component->gameObject();
    if (!object || !object->alive() || !object->scene_) return;
    // Scenes are left by whole trees, so naming a child or a component moves its root and
    // everything below it.
    GameObject& root = *object->transform_->root()->gameObject();
    if (root.scene_ == persistentScene_.get()) return;
    auto& roots = root.scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), &root));
    persistentScene_->roots_.push_back(&root);
    SetSceneOfTree(root, persistentScene_.get(), false);
}

// ---- destruction -----------------------------------------------------------------------

void World::Destroy(Object* object, float delay) {
    if (!object || !object->alive()) return;
    if (delay > 0.0f) {
        // The delay runs on scaled time, so a time scale of 0 holds the destruction back. The Ref
        // lets RunDestroys skip a target that has died in the meantime.
        delayedDestroys_.push_back({Ref<Object>(object), Time::timeAsDouble() + delay});
        return;
    }
    // Queuing the same object twice does no harm: by the second turn its Ref gives null, which
    // DestroyImmediate ignores.
    destroyQueue_.emplace_back(object);
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->alive()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
    } else {
        object->Invalidate();
    }
}

void World::Retire(Component& component) {
    if (!component.alive()) return;
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(&component)) {
        routines_.StopAll(*behaviour);
        invokes_.Cancel(*behaviour, nullptr);
    }
    // OnDestroy is sent only to components that had Awake. Invalidate follows it, so that Refs to
    // the component still resolve during the callback.
    if (component.awoken_) component.OnDestroy();
    component.Invalidate();
}

namespace {

// Removes `value` searching from the back, where the newest objects sit, so tearing a scene
// down from its last object costs linear time.
template <class T>
void EraseFromBack(std::vector<T*>& list, T* value) {
    // The base of a reverse iterator lies one past the element it stands for, hence the step back
    // with prev. The value must be in the list.
    list.erase(std::prev(std::find(list.rbegin(), list.rend(), value).base()));
}

} // namespace

void World::DestroyGameObjectNow(GameObject& object) {
    if (object.destroying_) return;
    ++hierarchyVersion_;
    // Marking the whole subtree first makes later attempts to activate or destroy any part of it
    // return early, even when they come from the callbacks below.
    ForEachInSubtree(object, [](GameObject& each) { each.destroying_ = true; });
    // Every OnDisable in the tree runs before the first OnDestroy.
    Deactivate(object);
    ForEachInSubtree(object, [this](GameObject& each) {
        for (std::size_t i = 0; i < each.components_.size(); ++i) Retire(*each.components_[i]);
        each.Invalidate();
    });
    // Only the top is unlinked. The links inside the tree must stay, because the last walk follows
    // them to reach the children.
    if (object.transform_->parent_) {
        EraseFromBack(object.transform_->parent_->children_, object.transform_);
        object.transform_->parent_ = nullptr;
    } else if (object.scene_) {
        EraseFromBack(object.scene_->roots_, &object);
    }
    // Unstore moves ownership to deadObjects_ without freeing, so the walk can still read the
    // children of an object it has just removed.
    ForEachInSubtree(object, [this](GameObject& each) { Unstore(each); });
}

void World::DestroyComponentNow(Component& component) {
    if (component.destroying_) return;
    ++hierarchyVersion_;
    GameObject* owner = component.gameObject_;
    // The transform is refused because the code here uses transform_ without testing for null.
    if (owner && &component == owner->transform_) {
        Debug::LogError("Can't destroy Transform component of '" + owner->name +
                        "'. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
        return;
    }
    component.destroying_ = true;
    DisableComponent(component);
    Retire(component);
    if (!owner) return;
    auto& list = owner->components_;
    // Looked up only now, since OnDisable and OnDestroy may have changed the component list.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.get() == &component; });
    if (it == list.end()) return;
    deadComponents_.push_back(std::move(*it));
    list.erase(it);
    owner->ComponentsChanged();
}

void World::RunDestroys() {
    const double now = Time::timeAsDouble();
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        if (Time::Reached(now, delayedDestroys_[i].due)) {
            if (Object* target = delayedDestroys_[i].target.get()) destroyQueue_.emplace_back(target);
            // The index stays put after an erase, because the next entry has moved into this
            // place.
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    while (!destroyQueue_.empty()) {
        // The batch is moved out because OnDestroy may queue more. The outer loop goes on until
        // nothing is left, so those are destroyed in the same call.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& target : queue) DestroyImmediate(target.get());
    }
}

// Frees for good, so it may run only where no code further up the stack still uses a dead object.
// Frame therefore calls it first.
void World::FlushGraveyard() {
    deadComponents_.clear();
    deadObjects_.clear();
    deadScenes_.clear();
}

// ---- cloning ---------------------------------------------------------------------------

GameObject* World::CloneTree(const GameObject& original, Transform* parent,
                             std::unordered_map<const Object*, Object*>& map) {
    auto created = std::unique_ptr<GameObject>(new GameObject(original.name));
    GameObject* copy = created.get();
    Store(std::move(created));
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf_ = original.activeSelf_;
    copy->isTemplate_ = true; // no lifecycle until the whole copy is placed
    map[&original] = copy;
    for (const auto& component : original.components_) {
        // A component without a cloner, or whose cloner gives nothing, is logged and gets no entry
        // in the map.
        std::unique_ptr<Component> cloned = component->cloner_ ? component->cloner_(*component) : nullptr;
        if (!cloned) {
            Debug::LogError("Component of '" + original.name + "' cannot be copied; it is left out of the clone");
            continue;
        }
        // Recorded before Attach takes ownership. The map pairs originals with copies and is given
        // to the clone context once the whole tree exists.
        map[component.get()] = cloned.get();
        ComponentCloner cloner = component->cloner_;
        Attach(*copy, std::move(cloned), cloner);
    }
    if (parent) {
        // Linked by hand, as the copy is in no list yet. transform_ is set by now because the
        // transform is the first component copied.
        copy->transform_->parent_ = parent;
        parent->children_.push_back(copy->transform_);
    }
    for (Transform* child : original.transform_->children_) CloneTree(*child->gameObject(), copy->transform_, map);
    return copy;
}

GameObject* World::Clone(const GameObject& original, Transform* parent) {
    ++hierarchyVersion_;
    if (!original.alive()) return nullptr;
    std::unordered_map<const Object*, Object*> map;
    GameObject* copy = nullptr;
    {
        // The context ends with this block, so remapping is done before RefreshActivity can run
        // any Awake on the copy.
        CloneContext context;
        copy = CloneTree(original, nullptr, map);
        context.Remap(map);
    }
    // Only the top object is renamed; those below keep their names.
    copy->name = original.name + "(Clone)";
    copy->isTemplate_ = false;
    copy->transform_->parent_ = nullptr;
    if (parent) {
        parent->children_.push_back(copy->transform_);
        copy->transform_->parent_ = parent;
        // CloneTree marked every copy as a template, so the whole tree takes over the parent's
        // scene and template flag here.
        SetSceneOfTree(*copy, parent->gameObject()->scene_, parent->gameObject()->isTemplate_);
    } else {
        activeScene_->roots_.push_back(copy);
        SetSceneOfTree(*copy, activeScene_, false);
    }
    // The first point where the copy may wake. Under an inactive or template parent it stays
    // asleep.
    RefreshActivity(*copy);
    return copy;
}

// ---- update list -----------------------------------------------------------------------

void World::RegisterUpdate(MonoBehaviour& behaviour) {
    if (behaviour.updateSlot_ != kNoSlot) return;
    behaviour.updateSlot_ = updates_.size();
    updates_.push_back(&behaviour);
    for (int message = 0; message < static_cast<int>(calls_.size()); ++message) {
        // Bit n set means message n is skipped for this behaviour: message 1 is tested with mask
        // 2.
        if (behaviour.notOverridden_ & (1u << message)) continue;
        auto& entries = calls_[static_cast<std::size_t>(message)].entries;
        // The behaviour keeps its slot in each list, so removal needs no search. The entry copies
        // started_, so a behaviour enabled again is called at once while a new one waits for
        // MarkStarted.
        behaviour.callSlots_[static_cast<std::size_t>(message)] = entries.size();
        entries.push_back({&behaviour, ResolveMessage(behaviour, message), behaviour.started_});
    }
}

void World::UnregisterUpdate(MonoBehaviour& behaviour) {
    if (behaviour.updateSlot_ == kNoSlot) return;
    // Nulled instead of erased, because a walk over the list may be under way and its indices must
    // keep their meaning. CompactUpdates closes the gap later.
    updates_[behaviour.updateSlot_] = nullptr;
    behaviour.updateSlot_ = kNoSlot;
    updatesHaveGaps_ = true;
    for (int message = 0; message < static_cast<int>(calls_.size()); ++message) RemoveFromCalls(behaviour, message);
}

// Takes the behaviour out of one call list but leaves it in updates_. The bit outlasts disabling,
// so RegisterUpdate skips that message from then on.
void World::NotOverridden(MonoBehaviour& behaviour, int message) {
    behaviour.notOverridden_ |= 1u << message;
    RemoveFromCalls(behaviour, message);
}

void World::RemoveFromCalls(MonoBehaviour& behaviour, int message) {
    std::size_t& slot = behaviour.callSlots_[static_cast<std::size_t>(message)];
    if (slot == kNoSlot) return;
    CallList& calls = calls_[static_cast<std::size_t>(message)];
    calls.entries[slot].behaviour = nullptr;
    calls.gaps = true;
    slot = kNoSlot;
}

void World::CompactCalls(CallList& calls, int message) {
    if (!calls.gaps) return;
    std::size_t kept = 0;
    // Entries slide down in order and their slots are rewritten: in [A, null, C], C goes from slot
    // 2 to slot 1. The write position never overtakes the read position, so this works in place.
    for (const CallEntry& entry : calls.entries) {
        if (!entry.behaviour) continue;
        entry.behaviour->callSlots_[static_cast<std::size_t>(message)] = kept;
        calls.entries[kept++] = entry;
    }
    calls.entries.resize(kept);
    calls.gaps = false;
}

// Moves slots, so it must not run while a call list is being walked. Frame calls it near its end,
// after all the messages.
void World::CompactUpdates() {
    for (int message = 0; message < static_cast<int>(calls_.size()); ++message)
        CompactCalls(calls_[static_cast<std::size_t>(message)], message);
    if (!updatesHaveGaps_) return;
    std::size_t kept = 0;
    for (MonoBehaviour* behaviour : updates_) {
        if (!behaviour) continue;
        behaviour->updateSlot_ = kept;
        updates_[kept++] = behaviour;
    }
    updates_.resize(kept);
    updatesHaveGaps_ = false;
}

void World::RunStarts() {
    while (!startQueue_.empty()) {
        // Start may enable further components. They land in the emptied queue and the outer loop
        // starts them too, before the next message goes out.
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& entry : queue) {
            Component* component = entry.get();
            if (!component) continue;
            // Cleared before the checks, so that a component disabled while waiting can be queued
            // again when it is next enabled.
            component->startQueued_ = false;
            if (component->started_ || !component->enabledDispatched_) continue;
            // Marked before Start runs, so that disabling and enabling from within Start does not
            // queue a second one.
            MarkStarted(*component);
            component->Start();
        }
    }
}

void World::MarkStarted(Component& component) {
    component.started_ = true;
    auto* behaviour = dynamic_cast<MonoBehaviour*>(&component);
    if (!behaviour) return;
    for (std::size_t message = 0; message < calls_.size(); ++message) {
        const std::size_t slot = behaviour->callSlots_[message];
        // The entries hold their own copy of the flag, which spares CallStarted a look into the
        // component, so both have to be set together.
        if (slot != kNoSlot) calls_[message].entries[slot].started = true;
    }
}

// ---- frame -----------------------------------------------------------------------------

void World::CallStarted(int message) {
    // Behaviours added meanwhile wait for the next frame.
    // The entries are read again after each call, which may add or remove behaviours.
    const auto& entries = calls_[static_cast<std::size_t>(message)].entries;
    // Fixed up front, so that entries appended during the walk lie beyond it. Removal only nulls
    // entries, so the indices below the count stay good.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const CallEntry& entry = entries[i];
        if (entry.behaviour && entry.started) entry.call(entry.behaviour);
    }
}

void World::RunSystems(FramePhase phase) {
    auto& list = systems_[static_cast<std::size_t>(phase)];
    // While this points at the list, AddSystem parks additions to it and RemoveSystem only marks
    // entries, so the list neither moves nor shrinks under the loop.
    runningSystems_ = &list;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i].removed) list[i].run();
    runningSystems_ = nullptr;
    ApplySystemChangesMadeWhileRunning(list);
}

void World::ApplySystemChangesMadeWhileRunning(std::vector<System>& list) {
    std::erase_if(list, [](const System& each) { return each.removed; });
    if (pendingSystems_.empty()) return;
    auto pending = std::move(pendingSystems_);
    pendingSystems_.clear();
    for (System& system : pending) InsertSystem(systems_[system.phase], std::move(system));
}

// Cuts the scaled frame time into fixed steps and carries the rest over. With a step of 0.02, a
// frame of 0.05 gives two steps and leaves 0.01 for the next frame.
void World::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime_;
    const float frameDelta = Time::deltaTime_;
    const double step = Time::fixedDeltaTime_;
    int steps = 0;
    // The small allowance lets a sum that rounding left just short of a step still count as one.
    while (fixedAccumulator_ + 1e-9 >= step && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        Time::inFixedStep_ = true;
        // Code run within the step reads the step as deltaTime; the frame's own value is put back
        // below.
        Time::deltaTime_ = static_cast<float>(step);
        RunStarts();
        CallStarted(kFixedUpdate);
        RunSystems(FramePhase::FixedStep);
        Time::inFixedStep_ = false;
        Time::deltaTime_ = frameDelta;
    }
    // At the cap the remaining time is dropped, so that slow frames do not build up a backlog. A
    // delta of 1/3 at step 0.02 runs 16 steps, or 0.32, and discards the rest.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;
}

void World::Frame(float unscaledDelta) {
    FlushGraveyard();
    Time::frameCount_ += 1;
    Time::unscaledDeltaTime_ = unscaledDelta;
    Time::unscaledTime_ += unscaledDelta;
    Time::realtime_ += unscaledDelta;
    // Only scaled time is capped. At scale 1, a stall of 2 seconds advances time_ by a third of a
    // second but unscaledTime_ by 2.
    Time::deltaTime_ = std::min(unscaledDelta * Time::timeScale_, Time::maximumDeltaTime_);
    Time::time_ += Time::deltaTime_;

    DispatchApplicationState();
    RunSystems(FramePhase::Input);
    RunFixedSteps();
    // Needed besides the call in the fixed steps, since a short frame may have none. It puts Start
    // ahead of the first Update.
    RunStarts();
    CallStarted(kUpdate);
    routines_.ResumeWaiting();
    invokes_.Run();
    RunSystems(FramePhase::AfterUpdate);
    CallStarted(kLateUpdate);
    RunSystems(FramePhase::Render);
    routines_.ResumeEndOfFrame();
    // Queued destructions wait until the messages and the Render systems are done, so an object
    // destroyed in Update can still be drawn this frame.
    RunDestroys();
    RunSceneLoads();
    RunSystems(FramePhase::AsyncCompletion);
    RunMainThreadQueue();
    CompactUpdates();
    routines_.Compact();
}

Engine::SystemId World::AddSystem(FramePhase phase, std::string name, std::function<void()> run, int order) {
    const Engine::SystemId id = nextSystemId_++;
    const auto index = static_cast<std::size_t>(phase);
    System system{id, index, std::move(name), std::move(run), order};
    // Only the list being walked needs the detour. An addition to another phase goes in at once.
    if (runningSystems_ == &systems_[index])
        pendingSystems_.push_back(std::move(system));
    else
        InsertSystem(systems_[index], std::move(system));
    return id;
}

void World::InsertSystem(std::vector<System>& list, System system) {
    // upper_bound places a system after those of equal order, so ties run in the order they were
    // added. Adding 10 to 0, 10, 20 gives index 2.
    auto at = std::upper_bound(list.begin(), list.end(), system.order,
                               [](int value, const System& each) { return value < each.order; });
    list.insert(at, std::move(system));
}

void World::RemoveSystem(Engine::SystemId id) {
    // Covers a system that is added and removed during the same run and has not reached its list.
    std::erase_if(pendingSystems_, [id](const System& each) { return each.id == id; });
    for (auto& list : systems_) {
        if (&list == runningSystems_) {
            // Erasing here would shift the list under RunSystems and could destroy the very
            // function that is running.
            for (System& each : list)
                if (each.id == id) each.removed = true;
        } else {
            std::erase_if(list, [id](const System& each) { return each.id == id; });
        }
    }
}

void World::DispatchApplicationState() {
    // Compared with the value last sent, so behaviours hear of changes and not of the state in
    // each frame.
    const bool focused = Application::isFocused();
    if (focused != focusedSent_) {
        focusedSent_ = focused;
        ForEachBehaviour([focused](MonoBehaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
    }
    const bool paused = Application::isPaused();
    if (paused != pausedSent_) {
        pausedSent_ = paused;
        ForEachBehaviour([paused](MonoBehaviour& behaviour) { behaviour.OnApplicationPause(paused); });
    }
}

void World::RunOnMainThread(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mainThreadMutex_);
    mainThreadQueue_.push_back(std::move(work));
}

void World::RunMainThreadQueue() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(mainThreadMutex_);
        // The work is taken under the lock but run outside it, since a task that calls
        // RunOnMainThread would otherwise block on the same mutex. What such a task adds waits for
        // the next run.
        work.swap(mainThreadQueue_);
    }
    for (auto& each : work) each();
}

void World::Reset() {
    ++hierarchyVersion_;
    routines_.Clear();
    invokes_.Clear();
    while (!objects_.empty()) {
        GameObject& object = *objects_.back();
        // The whole tree goes with its root. The loop tests objects_ again each time, so objects
        // created by OnDestroy callbacks are removed as well.
        DestroyGameObjectNow(*object.transform_->root()->gameObject());
    }
    // Emptied after the destruction, whose callbacks may still have added entries. Registered
    // systems are not touched by Reset.
    updates_.clear();
    updatesHaveGaps_ = false;
    for (CallList& calls : calls_) calls = CallList();
    startQueue_.clear();
    destroyQueue_.clear();
    delayedDestroys_.clear();
    sceneLoads_.clear();
    sceneLoaded_.clear();
    for (auto& scene : scenes_) deadScenes_.push_back(std::move(scene));
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>(kDefaultSceneName));
    activeScene_ = scenes_.back().get();
    persistentScene_->roots_.clear();
    FlushGraveyard();
    {
        std::lock_guard<std::mutex> lock(mainThreadMutex_);
        mainThreadQueue_.clear();
    }
    Time::deltaTime_ = 0.0f;
    Time::unscaledDeltaTime_ = 0.0f;
    Time::time_ = 0.0;
    Time::unscaledTime_ = 0.0;
    Time::realtime_ = 0.0;
    Time::frameCount_ = 0;
    Time::timeScale_ = 1.0f;
    Time::fixedDeltaTime_ = 0.02f;
    Time::inFixedStep_ = false;
    fixedAccumulator_ = 0.0;
    quitNotified_ = false;
    // Takes the present state as already sent, so the next frame does not announce it as a change.
    pausedSent_ = Application::isPaused();
    focusedSent_ = Application::isFocused();
    // The hooks run last and find the world emptied and the clocks at zero.
    for (auto& hook : resetHooks_) hook();
}

} // namespace engine

namespace engine {

// ---- scenes ----------------------------------------------------------------------------

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) loaded.push_back(scene.get());
    // The persistent scene is listed last, and only while it holds objects.
    if (!persistentScene_->roots_.empty()) loaded.push_back(persistentScene_.get());
    return loaded;
}

std::shared_ptr<AsyncOperation> World::QueueSceneLoad(std::string name, SceneManager::Builder build,
                                                      LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    // The caller and the queue share the operation, so the caller can follow a load that
    // RunSceneLoads performs later.
    sceneLoads_.push_back({std::move(name), std::move(build), mode, operation});
    return operation;
}

void World::RunSceneLoads() {
    while (!sceneLoads_.empty()) {
        // Moved out first, because a builder or listener may queue another load, which the outer
        // loop then picks up.
        auto loads = std::move(sceneLoads_);
        sceneLoads_.clear();
        for (SceneLoad& load : loads) LoadSceneNow(load);
    }
}

// Each destruction takes the last root off the list, which is what ends the loop.
void World::UnloadScene(Scene& scene) {
    while (!scene.roots_.empty()) DestroyGameObjectNow(*scene.roots_.back());
    scene.loaded_ = false;
}

void World::LoadSceneNow(SceneLoad& load) {
    load.operation->SetProgress(0.9f);
    scenes_.push_back(std::make_unique<Scene>(load.name));
    Scene* scene = scenes_.back().get();
    // Made active before the builder runs, so that root objects it creates without a parent land
    // in the new scene.
    activeScene_ = scene;
    if (load.build) load.build(*scene);
    // The old scenes go only after the new one is built, so both exist while the builder runs.
    if (load.mode == LoadSceneMode::Single) {
        for (auto it = scenes_.begin(); it != scenes_.end();) {
            if (it->get() == scene) {
                ++it;
                continue;
            }
            UnloadScene(**it);
            // The Scene itself is kept until the next flush, as callers may still hold a pointer
            // to it.
            deadScenes_.push_back(std::move(*it));
            it = scenes_.erase(it);
        }
    }
    // A copy, so that a listener may change the list of listeners while it is being called.
    const auto listeners = sceneLoaded_;
    for (const auto& listener : listeners) listener(*scene, load.mode);
    load.operation->Complete();
}

std::vector<Ref<MonoBehaviour>> World::LiveBehaviours() const {
    // Refs instead of pointers, so that whoever walks the snapshot can notice a behaviour
    // destroyed by an earlier callback.
    std::vector<Ref<MonoBehaviour>> live;
    for (MonoBehaviour* behaviour : updates_) {
        if (behaviour) live.emplace_back(behaviour);
    }
    return live;
}

} // namespace engine
