/*
 * Mirrors the engine's colliders and rigid bodies in a Bullet world, steps it and gathers the
 * contacts. A collider with a shape becomes either a child in its body's compound or a collision
 * object of its own. Sync carries transforms and fields into Bullet; Step syncs, simulates, writes
 * dynamic poses back and passes contacts to the tracker. User pointers on the Bullet objects lead
 * back to the entries. Pose stamps, written poses and dirty flags let unchanged objects be
 * skipped, so code that moves or replaces something has to keep them current.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/ContactListeners.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// The tag stored as an object's user index tells what its user pointer is: a ColliderEntry for
// this one, a BodyEntry for kBodyTag. The casts in the lookups rely on both being set together.
constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;
// Solid contacts with a gap up to this size still count as touching; triggers need a gap of zero
// or less.
constexpr float kContactOffset = 0.01f;
constexpr float kFriction = 0.6f;

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
// Bullet puts w last while the engine's quaternion is built with w first: the identity is (0, 0,
// 0, 1) there and (1, 0, 0, 0) here.
Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform MakeTransform(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// Each axis is compared on its own, and a NaN on any of them makes the answer false.
bool Near(const Vector3& a, const Vector3& b) { return glm::all(glm::lessThan(glm::abs(a - b), Vector3(1e-6f))); }
// Equal rotations count as near whatever their rounding: the dot of a unit quaternion with itself
// can fall short of 1 by more than the tolerance.
bool Near(const Quaternion& a, const Quaternion& b) { return a == b || std::abs(glm::dot(a, b)) > 1.0f - 1e-7f; }

// Reads the layer the object has now, not the copy in the entry, which may lag until the next
// sync. Layer 3 gives the mask 8.
std::uint32_t LayerBit(const Collider& collider) { return 1u << (collider.gameObject()->layer & 31); }

// Drops the entry of `key` from a list kept with an index map, moving the last entry into its place.
template <class Entry, class Key, class KeyOf>
void RemoveIndexed(std::vector<std::unique_ptr<Entry>>& entries, std::unordered_map<const Key*, std::size_t>& index,
                   const Key* key, KeyOf keyOf) {
    // The key must be present, since at() throws otherwise. Removing B from [A, B, C] leaves [A,
    // C] with C indexed at 1. Entries sit behind unique_ptr, so the raw pointers Bullet holds to
    // the others stay valid when slots change.
    const std::size_t at = index.at(key);
    index.erase(key);
    // An entry already in last place skips the move, which would put its erased key back into the
    // index.
    if (at + 1 != entries.size()) {
        entries[at] = std::move(entries.back());
        index[keyOf(*entries[at])] = at;
    }
    entries.pop_back();
}

// Pairs only when at least one side belongs to a rigid body, never within one body, never
// between layers the collision matrix keeps apart, and only when a side can react: a trigger, a
// dynamic body or an object of a body of its own (two kinematic or static solids neither
// collide nor raise messages). Whatever changes these answers takes its object's pairs anew.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        if (!object0 || !object1) return true; // query objects
        const BodyEntry* body0 = world_.OwnerBody(object0);
        const BodyEntry* body1 = world_.OwnerBody(object1);
        if (!(body0 || body1) || body0 == body1) return false;
        if (!world_.LayerMasksCollide(world_.LayersOf(object0), world_.LayersOf(object1))) return false;
        return Reacts(object0, body0) || Reacts(object1, body1);
    }

private:
    // A compound reacts only while its body is dynamic. A collider's own object reacts as soon as
    // any body stands behind it, even a kinematic one, or when it is a trigger; so a static
    // trigger does pair with a kinematic body.
    static bool Reacts(const btCollisionObject* object, const BodyEntry* body) {
        if (object->getUserIndex() != kColliderTag) return body && body->dynamic();
        return body || static_cast<const ColliderEntry*>(object->getUserPointer())->trigger;
    }

    const PhysicsWorld& world_;
};

// Skips pairs of two resting objects: their contacts stay as they were.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* object0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* object1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Returning before the default callback leaves the manifold untouched. CollectContacts counts
    // on that when it keeps the contacts of rested pairs.
    if (!object0->isActive() && !object1->isActive()) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() {
    // Built in order of need: the dispatcher keeps a raw pointer to the configuration, and the
    // world keeps pointers to the dispatcher, broadphase and solver.
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    dispatcher_->setNearCallback(&NearCallback);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    // New proxies find their pairs in the next step, not when added: objects added and removed
    // between two steps (a model rebuilt and partly hidden at once) then cost no pair bookkeeping.
    broadphase_->m_deferedcollide = true;
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    pairFilter_ = std::make_unique<PairFilter>(*this);
    world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    // Resting objects keep their bounds (whatever moves one updates them), so the broadphase
    // tests only what moved against the rest.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(ToBullet(gravity_));
    // One row of 32 bits per layer, all set, so at first each layer collides with each other and
    // with itself.
    layerMatrix_.fill(~0u);
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders leave first, because Unplace still reaches into the body that an entry points to.
    for (auto& entry : colliders_) Unplace(*entry);
    for (auto& body : bodies_) RemoveBodyFromWorld(*body);
}

void PhysicsWorld::EnsureSystem() {
    // AddCollider and AddBody both come through here, and the flag makes later calls do nothing.
    // Reset leaves it set, so the step and the reset hook are not added a second time.
    if (systemAdded_) return;
    systemAdded_ = true;
    Engine::AddSystem(FramePhase::FixedStep, "physics", [] { Physics::Simulate(Time::fixedDeltaTime()); });
    Engine::AddResetHook([] { PhysicsWorld::Get().Reset(); });
}

void PhysicsWorld::Reset() {
    ColliderShapeBuilder::ClearCache();
    // The Bullet objects must be taken out of the world before the entries that own them are
    // cleared, and colliders before the bodies they belong to.
    for (auto& entry : colliders_) Unplace(*entry);
    for (auto& body : bodies_) RemoveBodyFromWorld(*body);
    colliders_.clear();
    colliderIndex_.clear();
    bodies_.clear();
    bodyIndex_.clear();
    contacts_.Clear();
    SetGravity({0.0f, -9.81f, 0.0f});
    queriesHitTriggers = true;
    layerMatrix_.fill(~0u);
    structureDirty_ = true;
}

// ---- registration ----------------------------------------------------------------------

ColliderEntry* PhysicsWorld::Entry(const Collider& collider) const {
    auto it = colliderIndex_.find(&collider);
    return it == colliderIndex_.end() ? nullptr : colliders_[it->second].get();
}

BodyEntry* PhysicsWorld::Body(const Rigidbody& rigidbody) const {
    auto it = bodyIndex_.find(&rigidbody);
    return it == bodyIndex_.end() ? nullptr : bodies_[it->second].get();
}

btRigidBody* PhysicsWorld::BulletBody(const Rigidbody& rigidbody) const {
    BodyEntry* body = Body(rigidbody);
    return body && body->inWorld ? body->body.get() : nullptr;
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider& collider) const {
    // A registered collider answers from its entry, so after a change of parent it names the old
    // body until the next sync. One without an entry is answered by walking up the hierarchy.
    if (ColliderEntry* entry = Entry(collider)) return entry->body ? entry->body->rigidbody : nullptr;
    BodyEntry* body = FindAttachedBody(collider);
    return body ? body->rigidbody : nullptr;
}

BodyEntry* PhysicsWorld::FindAttachedBody(const Collider& collider) const {
    // The search starts at the collider's own object and the nearest registered body wins. A
    // Rigidbody without an entry is passed over, so the collider can belong to a body farther up.
    for (Transform* at = collider.transform(); at; at = at->parent()) {
        if (auto* rigidbody = at->gameObject()->GetComponent<Rigidbody>()) {
            if (BodyEntry* body = Body(*rigidbody)) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    EnsureSystem();
    if (Entry(collider)) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->ref = &collider;
    // The size before the push is the slot the new entry gets, which keeps list and index in step.
    colliderIndex_[&collider] = colliders_.size();
    colliders_.push_back(std::move(entry));
    ColliderEntry& added = *colliders_.back();
    structureDirty_ = true;
    Place(added, FindAttachedBody(collider));
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderEntry* entry = Entry(collider);
    if (!entry) return;
    // The entry must leave Bullet before it is destroyed, because its object and the shape's user
    // pointer refer to it.
    Unplace(*entry);
    RemoveIndexed(colliders_, colliderIndex_, &collider, [](const ColliderEntry& each) { return each.collider; });
    contacts_.Remove(collider);
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    EnsureSystem();
    if (Body(rigidbody)) return;
    auto body = std::make_unique<BodyEntry>();
    body->rigidbody = &rigidbody;
    body->ref = &rigidbody;
    body->compound = std::make_unique<btCompoundShape>();
    body->motion = std::make_unique<btDefaultMotionState>();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, body->motion.get(), body->compound.get());
    info.m_friction = kFriction;
    body->body = std::make_unique<btRigidBody>(info);
    // The entry's address does not change when its unique_ptr moves into the list, so it can be
    // stored before that.
    body->body->setUserPointer(body.get());
    body->body->setUserIndex(kBodyTag);
    bodyIndex_[&rigidbody] = bodies_.size();
    bodies_.push_back(std::move(body));
    BodyEntry& added = *bodies_.back();
    structureDirty_ = true;
    // ApplySettings raises the wanted mass to at least 1e-7, so -1 can never match and the first
    // comparison is sure to differ.
    added.applied.mass = -1.0f; // settings apply on the first sync
    // Colliders join while the body is still outside the world, which spares taking it out and
    // adding it again for each one. SyncBody then adds it with its shape and mass complete.
    ReattachSubtree(rigidbody);
    SyncBody(added);
    // RemoveBody stores the velocities in the component, so a body removed and added again goes on
    // at the speed it had.
    added.body->setLinearVelocity(ToBullet(rigidbody.velocity_));
    added.body->setAngularVelocity(ToBullet(rigidbody.angularVelocity_));
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyEntry* body = Body(rigidbody);
    if (!body) return;
    rigidbody.velocity_ = FromBullet(body->body->getLinearVelocity());
    rigidbody.angularVelocity_ = FromBullet(body->body->getAngularVelocity());
    // Followers are collected before any is unplaced, since Unplace clears entry->body, the very
    // field they are found by.
    std::vector<ColliderEntry*> followers;
    for (auto& entry : colliders_) {
        if (entry->body == body) followers.push_back(entry.get());
    }
    for (ColliderEntry* entry : followers) Unplace(*entry);
    RemoveBodyFromWorld(*body);
    RemoveIndexed(bodies_, bodyIndex_, &rigidbody, [](const BodyEntry& each) { return each.rigidbody; });
    // This has to wait until the body is out of the index. FindAttachedBody then passes over it,
    // and the colliders join the next registered body above or become static.
    for (ColliderEntry* entry : followers) Place(*entry, FindAttachedBody(*entry->collider));
}

void PhysicsWorld::ReattachSubtree(Rigidbody& rigidbody) {
    for (Collider* collider : rigidbody.GetComponentsInChildren<Collider>()) {
        ColliderEntry* entry = Entry(*collider);
        if (!entry) continue;
        BodyEntry* body = FindAttachedBody(*collider);
        // Only colliders whose nearest body changed are moved. One below a nested body that is
        // nearer keeps that body and its place there.
        if (body == entry->body) continue;
        Unplace(*entry);
        Place(*entry, body);
    }
}

// ---- placing colliders -----------------------------------------------------------------

// The pose is read again only when the transform's world matrix was worked out anew.
bool PhysicsWorld::ReadPose(ColliderEntry& entry) const {
    Transform* transform = entry.collider->transform();
    const ColliderShape described = entry.collider->shape();
    // The result tells whether the shape must be built again, which a new description or scale
    // demands because the scale goes into the build. A new position or rotation alone returns
    // false.
    bool reshaped = !(described == entry.described);
    entry.described = described;
    const std::uint64_t stamp = transform->poseStamp();
    if (stamp == entry.poseStamp) return reshaped;
    entry.poseStamp = stamp;
    const Vector3 scale = transform->lossyScale();
    reshaped = reshaped || !Near(scale, entry.scale);
    entry.scale = scale;
    entry.position = transform->position();
    entry.rotation = transform->rotation();
    return reshaped;
}

void PhysicsWorld::Place(ColliderEntry& entry, BodyEntry* body) {
    ReadPose(entry);
    entry.built = ColliderShapeBuilder::Build(entry.described, entry.scale);
    entry.trigger = entry.collider->isTrigger;
    entry.layer = entry.collider->gameObject()->layer;
    entry.body = body;
    // The offset turns with the collider: position (5, 0, 0), offset (0, 1, 0) and a 90 degree
    // turn about z give the origin (4, 0, 0).
    entry.origin = entry.position + entry.rotation * entry.built.offset;
    // Without a shape the entry stays registered, with neither an object nor a place in the
    // compound. SyncCollider places it again when its description or scale changes.
    if (!entry.built.shape) return;
    entry.built.shape->setUserPointer(&entry);
    // Only solid convex shapes join the compound. Triggers need an object of their own because the
    // no-response flag holds for a whole object, and Bullet does not simulate concave meshes as
    // moving shapes.
    const bool child = body && !entry.trigger && !entry.built.concave;
    if (child) {
        entry.childIndex = static_cast<int>(body->children.size());
        body->children.push_back(&entry);
        RebuildCompound(*body);
        return;
    }
    if (body && entry.built.concave && !entry.trigger && body->dynamic()) {
        Debug::LogWarning("Non-convex MeshCollider '" + entry.collider->gameObject()->name +
                          "' on a non-kinematic Rigidbody does not move with the body; mark it convex");
    }
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setCollisionShape(entry.built.shape.get());
    entry.object->setUserPointer(&entry);
    entry.object->setUserIndex(kColliderTag);
    entry.object->setFriction(kFriction);
    // With a body behind it the object is moved by transforms, which Bullet calls kinematic; with
    // none it is static.
    int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (entry.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    entry.object->setCollisionFlags(flags);
    // Starting awake makes the next step test its pairs; Settle puts it to sleep after that.
    entry.object->forceActivationState(ACTIVE_TAG);
    entry.object->setWorldTransform(MakeTransform(entry.origin, entry.rotation));
    // The filter groups let everything through, since PairFilter decides. The transform is set
    // beforehand because Bullet computes the bounds on adding.
    world_->addCollisionObject(entry.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::Unplace(ColliderEntry& entry) {
    // Tells CollectContacts that an object may be gone, so it must not keep all contacts unseen.
    objectsDropped_ = true;
    if (entry.object) {
        world_->removeCollisionObject(entry.object.get());
        entry.object.reset();
    }
    if (entry.childIndex >= 0 && entry.body) {
        auto& children = entry.body->children;
        children.erase(std::find(children.begin(), children.end(), &entry));
        // A child's index must equal its place in the compound, because contacts name children by
        // it. Taking out number 1 of four turns 2 and 3 into 1 and 2.
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->childIndex = static_cast<int>(i);
        entry.childIndex = -1;
        // The rebuild must come before the shape is released below, as the compound, or the body
        // itself for a lone child, still points to it.
        RebuildCompound(*entry.body);
    }
    entry.childIndex = -1;
    entry.body = nullptr;
    entry.built = {};
}

// ---- sync ------------------------------------------------------------------------------

void PhysicsWorld::Sync(bool force) {
    // Fields of colliders and bodies are read again once per frame, or after a change of the set.
    if (!force && !structureDirty_ && Transform::changeCount() == syncedChanges_ && Time::frameCount() == syncedFrame_)
        return;
    // A forced sync from Step treats everything as possibly moved; otherwise the global change
    // count decides.
    const bool moved = force || Transform::changeCount() != syncedChanges_;
    const bool regrouped = structureDirty_ || Transform::hierarchyVersion() != syncedHierarchy_;
    // Settings come first, then colliders, then bodies: SyncCollider may mark a compound dirty or
    // refresh a child's layer, and SyncBody acts on both in the last pass.
    for (auto& body : bodies_) ApplySettings(*body);
    const std::size_t count = colliders_.size();
    // The loop is bound by the size at the start and by the present size, so entries added
    // meanwhile are left for later and a list that shrank is not overrun.
    for (std::size_t i = 0; i < count && i < colliders_.size(); ++i) SyncCollider(*colliders_[i], moved, regrouped);
    for (auto& body : bodies_) SyncBody(*body);
    syncedChanges_ = Transform::changeCount();
    syncedHierarchy_ = Transform::hierarchyVersion();
    syncedFrame_ = Time::frameCount();
    structureDirty_ = false;
}

// A collider looks for its body again only after the hierarchy changed.
void PhysicsWorld::SyncCollider(ColliderEntry& entry, bool moved, bool regrouped) {
    BodyEntry* attached = regrouped ? FindAttachedBody(*entry.collider) : entry.body;
    // Comparing the stamp from before and after ReadPose shows whether the pose was read anew.
    const std::uint64_t stamp = entry.poseStamp;
    const bool reshaped = ReadPose(entry);
    const bool posed = entry.poseStamp != stamp;
    entry.origin = entry.position + entry.rotation * entry.built.offset;
    // Each of these can decide whether the collider is a child or an object of its own, or which
    // shape it has, so it is taken out and placed afresh.
    if (reshaped || attached != entry.body || entry.trigger != entry.collider->isTrigger) {
        Unplace(entry);
        Place(entry, attached);
        return;
    }
    const int layer = entry.collider->gameObject()->layer;
    // A collider with its own object gets a new proxy at once. For a child only the number is
    // noted and the body woken; SyncBody then finds the changed layer mask and refreshes the whole
    // body.
    if (layer != entry.layer) {
        entry.layer = layer;
        if (entry.object) TakePairsAnew(*entry.object);
        Wake(entry);
    }
    if (entry.object) {
        if (posed) MoveObject(entry); // else it stands where it was put
    } else if (entry.body && moved) {
        // Its place in the body holds while neither its pose nor the body's was worked out anew.
        const std::array<std::uint64_t, 2> stamps{entry.poseStamp, entry.body->rigidbody->transform()->poseStamp()};
        if (stamps == entry.checkedStamps) return;
        // Both stamps are needed, as the local pose changes when either side moves. A child
        // carried along by its body gets new stamps but the same local pose.
        entry.checkedStamps = stamps;
        Vector3 local;
        Quaternion rotation;
        LocalPose(*entry.body, entry, local, rotation);
        // The tolerance absorbs the rounding of poses written back by the simulation: a difference
        // of 0.00005 is ignored, while 0.001 rebuilds the compound. The dot is taken absolute
        // because a quaternion and its negative are the same rotation.
        const bool shifted = glm::any(glm::greaterThan(glm::abs(local - entry.local), Vector3(1e-4f))) ||
                             std::abs(glm::dot(rotation, entry.localRotation)) < 1.0f - 1e-6f;
        entry.body->compoundDirty = entry.body->compoundDirty || shifted;
    }
}

void PhysicsWorld::LocalPose(const BodyEntry& body, const ColliderEntry& child, Vector3& local,
                             Quaternion& rotation) const {
    Transform* transform = body.rigidbody->transform();
    const Quaternion inverse = glm::inverse(transform->rotation());
    // Bullet puts a body's origin at its centre of mass, so that is subtracted. With an unturned
    // body at x = 10, a child at x = 12 and a centre at 0.5, the local x is 1.5. centerOfMass must
    // therefore be set before this is called.
    local = inverse * (child.origin - transform->position()) - body.centerOfMass;
    rotation = inverse * child.rotation;
}

void PhysicsWorld::SyncBody(BodyEntry& body) {
    // Rebuilding comes before the layer check and the pose check, since it sets the centre of mass
    // and places the body itself.
    if (body.compoundDirty) RebuildCompound(body);
    ApplySettings(body);
    std::uint32_t layers = 0;
    for (const ColliderEntry* child : body.children) layers |= 1u << (child->layer & 31);
    const bool relayered = layers != body.layers;
    body.layers = layers;
    // A body outside the world needs no refresh: it gets a fresh proxy when it is added just
    // below.
    if (relayered && body.inWorld) {
        TakePairsAnew(*body.body);
        WakeBody(body);
    }
    if (!body.inWorld) AddBodyToWorld(body);
    Transform* transform = body.rigidbody->transform();
    const std::uint64_t stamp = transform->poseStamp();
    if (stamp == body.poseStamp) return; // its pose was not worked out anew
    body.poseStamp = stamp;
    const Vector3 position = transform->position();
    const Quaternion rotation = transform->rotation();
    // A dynamic body is compared with a tolerance, so the pose WriteBack has just stored is not
    // mistaken for a move from outside. For others the comparison is exact, so even a tiny
    // scripted move reaches Bullet.
    const bool still = body.dynamic() ? Near(position, body.writtenPosition) && Near(rotation, body.writtenRotation)
                                      : position == body.writtenPosition && rotation == body.writtenRotation;
    if (still) return;
    PlaceBodyAtObject(body);
}

btTransform PhysicsWorld::BodyTransform(const BodyEntry& body) const {
    Transform* transform = body.rigidbody->transform();
    const Quaternion rotation = transform->rotation();
    return MakeTransform(transform->position() + rotation * body.centerOfMass, rotation);
}

void PhysicsWorld::PlaceBodyAtObject(BodyEntry& body) {
    Transform* transform = body.rigidbody->transform();
    // Recording the pose here makes the next SyncBody see the body as still.
    body.writtenPosition = transform->position();
    body.writtenRotation = transform->rotation();
    const btTransform pose = BodyTransform(body);
    // The motion state must be set along with the body, because Bullet reads a kinematic body's
    // pose from it on each step and would otherwise bring back the old one.
    body.motion->setWorldTransform(pose);
    body.body->setWorldTransform(pose);
    if (body.dynamic()) {
        // For a dynamic body this drops the old pose, so the jump is not interpolated. A kinematic
        // body keeps it, because Bullet derives its velocity from the difference between the two
        // poses.
        body.body->setInterpolationWorldTransform(pose);
        body.body->activate(true);
    } else {
        body.body->forceActivationState(ACTIVE_TAG);
    }
    // Bounds are updated at once, as the world does not refresh those of resting objects by
    // itself.
    if (body.inWorld) world_->updateSingleAabb(body.body.get());
}

void PhysicsWorld::RebuildCompound(BodyEntry& body) {
    const bool wasInWorld = body.inWorld;
    // The body leaves the world while its shapes change, so that its proxy and pairs are made anew
    // from the new shape on return.
    if (wasInWorld) RemoveBodyFromWorld(body);
    while (body.compound->getNumChildShapes() > 0) body.compound->removeChildShapeByIndex(0);
    Transform* transform = body.rigidbody->transform();
    const Vector3 bodyPosition = transform->position();
    const Quaternion inverse = glm::inverse(transform->rotation());
    body.centerOfMass = Vector3(0.0f);
    Vector3 weighted(0.0f);
    float volume = 0.0f;
    body.layers = 0;
    for (ColliderEntry* child : body.children) {
        // The centre of mass is the mean of the child origins weighted by volume: volume 1 at x =
        // 0 and 3 at x = 4 give x = 3. The floor keeps the sum above zero when shapes report no
        // volume.
        const float weight = std::max(child->built.volume, 1e-6f);
        weighted += (inverse * (child->origin - bodyPosition)) * weight;
        volume += weight;
    }
    body.centerOfMass = body.children.empty() ? Vector3(0.0f) : weighted / volume;
    // A second loop is needed because LocalPose subtracts the finished centre of mass. Shapes are
    // added in the order of `children`, which is what lets Resolve use Bullet's child index
    // directly.
    for (ColliderEntry* child : body.children) {
        LocalPose(body, *child, child->local, child->localRotation);
        body.compound->addChildShape(MakeTransform(child->local, child->localRotation), child->built.shape.get());
        body.layers |= LayerBit(*child->collider);
    }
    // A lone child at the centre of mass is the body's shape itself (cheaper contacts).
    const bool lone = body.children.size() == 1 && Near(body.children[0]->local, Vector3(0.0f)) &&
                      Near(body.children[0]->localRotation, QuaternionUtil::identity());
    body.body->setCollisionShape(lone ? body.children[0]->built.shape.get() : body.compound.get());
    body.compoundDirty = false;
    body.applied.mass = -1.0f; // mass and inertia depend on the shapes
    ApplySettings(body);
    // The centre of mass may have shifted while the object stood still, so the Bullet pose is
    // worked out again from the transform.
    PlaceBodyAtObject(body);
    if (wasInWorld) AddBodyToWorld(body);
}

void PhysicsWorld::ApplySettings(BodyEntry& body) {
    const Rigidbody& source = *body.rigidbody;
    // The mass floor matters because Bullet takes zero mass to mean an immovable body.
    BodyEntry::Settings wanted{
        std::max(source.mass, 1e-7f), source.drag,        source.angularDrag,           source.useGravity,
        source.isKinematic,           source.constraints, source.collisionDetectionMode};
    if (wanted == body.applied) return;
    const bool wasInWorld = body.inWorld;
    // Bullet sorts a body as moving or not when it is added, so a change of mass or kind takes it
    // out and puts it back.
    if (wasInWorld) RemoveBodyFromWorld(body);
    btRigidBody& bullet = *body.body;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (!wanted.isKinematic && !body.children.empty())
        body.body->getCollisionShape()->calculateLocalInertia(wanted.mass, inertia);
    bullet.setMassProps(wanted.isKinematic ? 0.0f : wanted.mass, inertia);
    // setMassProps marks a body of zero mass as static. Both flags are cleared here so that a
    // kinematic body carries just the kinematic one and a dynamic body neither.
    int flags =
        bullet.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (wanted.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    bullet.setCollisionFlags(flags);
    bullet.forceActivationState(ACTIVE_TAG);
    bullet.setFlags(wanted.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    // Bullet's damping is a fraction from 0 to 1, so a drag of 5 acts as 1.
    bullet.setDamping(std::clamp(wanted.drag, 0.0f, 1.0f), std::clamp(wanted.angularDrag, 0.0f, 1.0f));
    // A frozen axis gets the factor 0, which cancels velocity changes along or about it; a free
    // axis gets 1.
    const auto axis = [&](RigidbodyConstraints frozen) {
        return HasConstraint(wanted.constraints, frozen) ? 0.0f : 1.0f;
    };
    bullet.setLinearFactor({axis(RigidbodyConstraints::FreezePositionX), axis(RigidbodyConstraints::FreezePositionY),
                            axis(RigidbodyConstraints::FreezePositionZ)});
    bullet.setAngularFactor({axis(RigidbodyConstraints::FreezeRotationX), axis(RigidbodyConstraints::FreezeRotationY),
                             axis(RigidbodyConstraints::FreezeRotationZ)});
    const bool continuous = wanted.detection != CollisionDetectionMode::Discrete && !wanted.isKinematic;
    btVector3 low, high;
    body.body->getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    // Continuous detection is scaled to the thinnest side: bounds of 1 by 2 by 0.4 give a motion
    // threshold of 0.2 and a swept sphere of radius 0.08. A threshold of 0 switches it off.
    const float smallest = body.children.empty() ? 0.0f : std::max(std::min({size.x(), size.y(), size.z()}), 0.0f);
    bullet.setCcdMotionThreshold(continuous ? smallest * 0.5f : 0.0f);
    bullet.setCcdSweptSphereRadius(continuous ? smallest * 0.2f : 0.0f);
    if (wanted.isKinematic != body.applied.isKinematic) PlaceBodyAtObject(body);
    // Must be stored before the body is added again, since AddBodyToWorld reads
    // applied.useGravity.
    body.applied = wanted;
    if (wasInWorld) AddBodyToWorld(body);
}

void PhysicsWorld::AddBodyToWorld(BodyEntry& body) {
    if (body.inWorld) return;
    world_->addRigidBody(body.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Bullet leaves the gravity of such a body alone when adding it, so a pull it had while
    // useGravity was on would remain without this.
    if (!body.applied.useGravity) body.body->setGravity(btVector3(0.0f, 0.0f, 0.0f));
    body.inWorld = true;
}

void PhysicsWorld::RemoveBodyFromWorld(BodyEntry& body) {
    if (!body.inWorld) return;
    world_->removeRigidBody(body.body.get());
    body.inWorld = false;
}

// ---- step ------------------------------------------------------------------------------

void PhysicsWorld::ApplyPendingPushes(BodyEntry& body) {
    Rigidbody& source = *body.rigidbody;
    btRigidBody& bullet = *body.body;
    const bool pushed = source.pendingImpulse_ != Vector3(0.0f) || source.pendingVelocityChange_ != Vector3(0.0f) ||
                        source.pendingAngularImpulse_ != Vector3(0.0f) ||
                        source.pendingAngularVelocityChange_ != Vector3(0.0f);
    if (pushed && body.dynamic()) {
        // Bullet does not move a sleeping body, so a push must wake it first.
        bullet.activate(true);
        // The inverse inertia in world space depends on the rotation, which may have been set
        // since the last step.
        bullet.updateInertiaTensor();
        // Impulses are divided by mass and velocity changes are not: an impulse of 10 on mass 2
        // adds 5, a velocity change of 10 adds 10.
        btVector3 linear = bullet.getLinearVelocity() + ToBullet(source.pendingImpulse_) * bullet.getInvMass() +
                           ToBullet(source.pendingVelocityChange_);
        btVector3 angular = bullet.getAngularVelocity() +
                            bullet.getInvInertiaTensorWorld() * ToBullet(source.pendingAngularImpulse_) +
                            ToBullet(source.pendingAngularVelocityChange_);
        bullet.setLinearVelocity(linear * bullet.getLinearFactor());
        bullet.setAngularVelocity(angular * bullet.getAngularFactor());
    }
    // Cleared for kinematic bodies too, so that pushes do not pile up and burst out when one turns
    // dynamic.
    source.pendingImpulse_ = source.pendingVelocityChange_ = Vector3(0.0f);
    source.pendingAngularImpulse_ = source.pendingAngularVelocityChange_ = Vector3(0.0f);
    const btScalar spin = bullet.getAngularVelocity().length();
    const float limit = std::max(source.maxAngularVelocity, 0.0f);
    // The limit holds after the pushes: a spin of 14 with a limit of 7 is scaled by 0.5. Since
    // spin is above a limit of at least 0, the division is never by zero.
    if (body.dynamic() && spin > limit) bullet.setAngularVelocity(bullet.getAngularVelocity() * (limit / spin));
}

void PhysicsWorld::WriteBack(BodyEntry& body) {
    if (!body.dynamic() || !body.body->isActive()) return;
    const btTransform& pose = body.body->getWorldTransform();
    const Quaternion rotation = FromBullet(pose.getRotation());
    // Undoes BodyTransform: the transform holds the object's origin, Bullet the centre of mass.
    const Vector3 position = FromBullet(pose.getOrigin()) - rotation * body.centerOfMass;
    body.rigidbody->transform()->SetPositionAndRotation(position, rotation);
    // Read back from the transform instead of stored from the computed values, so that SyncBody
    // later compares against what the transform itself returns.
    body.writtenPosition = body.rigidbody->transform()->position();
    body.writtenRotation = body.rigidbody->transform()->rotation();
}

void PhysicsWorld::Step(float step) {
    Sync(true);
    for (auto& body : bodies_) {
        ApplyPendingPushes(*body);
        // Kept for Measure: after the solver has run, the speed at which the objects met is gone
        // from the body.
        body->linearBefore = body->body->getLinearVelocity();
        body->angularBefore = body->body->getAngularVelocity();
    }
    // A world where everything sleeps has nothing to step, settle or write back: Bullet would test no pair
    // and move nothing.
    const bool asleep = NoteSleepers();
    if (!asleep) {
        // With zero substeps allowed Bullet takes the time as one variable step, with no division
        // into fixed steps of its own.
        world_->stepSimulation(step, 0, step);
        // The order matters. Settle puts objects to sleep first, WriteBack sets the transforms,
        // and FollowBodies reads them and wakes the objects it moves, which must stay awake for
        // the next step.
        Settle();
        for (auto& body : bodies_) WriteBack(*body);
        FollowBodies();
    }
    // The write-back raised the change count itself; taking the new value stops the next sync from
    // seeing that as a move from outside.
    syncedChanges_ = Transform::changeCount();
    CollectContacts(asleep);
    contacts_.Finish();
}

// A collision object moved to its collider's pose is awake for the next step.
void PhysicsWorld::MoveObject(ColliderEntry& entry) {
    const btTransform pose = MakeTransform(entry.origin, entry.rotation);
    // An unchanged pose returns early, so the object can stay asleep and its contacts can be kept.
    if (pose == entry.object->getWorldTransform()) return;
    entry.object->setWorldTransform(pose);
    entry.object->forceActivationState(ACTIVE_TAG);
    world_->updateSingleAabb(entry.object.get());
}

void PhysicsWorld::Wake(ColliderEntry& entry) {
    if (entry.object) entry.object->forceActivationState(ACTIVE_TAG);
    if (entry.body) WakeBody(*entry.body);
}

void PhysicsWorld::WakeBody(BodyEntry& body) {
    if (body.dynamic())
        body.body->activate(true);
    else
        body.body->forceActivationState(ACTIVE_TAG);
}

// A new broadphase proxy: the pair filter judges its pairs again in the next step.
void PhysicsWorld::TakePairsAnew(btCollisionObject& object) {
    world_->refreshBroadphaseProxy(&object);
    world_->updateSingleAabb(&object);
}

bool PhysicsWorld::NoteSleepers() {
    bool asleep = true;
    for (auto& body : bodies_) {
        // Notes who slept before the step; Settle later clears the mark of those that woke during
        // it.
        body->rested = !body->body->isActive();
        asleep = asleep && body->rested;
    }
    for (auto& entry : colliders_) {
        entry->rested = entry->object && !entry->object->isActive();
        // Children of a compound have no object and do not count, as their body speaks for them.
        // With nothing registered the answer is true.
        asleep = asleep && (entry->rested || !entry->object);
    }
    return asleep;
}

// Kinematic bodies and collision objects sleep after the step that follows their last move, so
// pairs of two still ones are not tested again; their contacts persist.
void PhysicsWorld::Settle() {
    for (auto& body : bodies_) {
        // Activity is read before sleep is forced below, because an object that took part in the
        // step must not pass as rested.
        const bool active = body->body->isActive();
        body->rested = body->rested && !active;
        if (!body->dynamic() && active) body->body->forceActivationState(ISLAND_SLEEPING);
    }
    for (auto& entry : colliders_) {
        if (!entry->object) continue;
        const bool active = entry->object->isActive();
        entry->rested = entry->rested && !active;
        if (active) entry->object->forceActivationState(ISLAND_SLEEPING);
    }
}

bool PhysicsWorld::Rested(const btCollisionObject* object) const {
    if (object->getUserIndex() == kBodyTag) return static_cast<const BodyEntry*>(object->getUserPointer())->rested;
    if (object->getUserIndex() != kColliderTag) return false;
    const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
    // An object that sleeps on a moving body is not at rest, so the body must have rested as well.
    return entry->rested && (!entry->body || entry->body->rested);
}

// Own objects of colliders on moving bodies take the poses just written (kinematic bodies write
// none: their objects follow the transforms at each sync).
void PhysicsWorld::FollowBodies() {
    for (auto& entry : colliders_) {
        // Only objects on awake dynamic bodies need this; a sleeping body wrote no new pose.
        if (!entry->object || !entry->body || !entry->body->dynamic() || !entry->body->body->isActive()) continue;
        ReadPose(*entry);
        entry->origin = entry->position + entry->rotation * entry->built.offset;
        MoveObject(*entry);
    }
}

// Which contacts of a collider pair are handed on: none, or a touch with or without Stay.
PhysicsWorld::Listening PhysicsWorld::ListeningTo(const ColliderEntry& a, const ColliderEntry& b) const {
    Listening listening;
    listening.trigger = a.trigger || b.trigger;
    // Checked again per collider because PairFilter judges a body by all its layers together: a
    // body with children on layers 1 and 2 may pair through layer 1 while the child on layer 2
    // must stay silent.
    if (!LayersCollide(a.collider->gameObject()->layer, b.collider->gameObject()->layer)) return listening;
    // A solid pair needs a dynamic body on one side to raise collision messages; a trigger pair
    // does not.
    if (!listening.trigger && !((a.body && a.body->dynamic()) || (b.body && b.body->dynamic()))) return listening;
    const unsigned kind = listening.trigger ? MonoBehaviour::kTriggerMessages : MonoBehaviour::kCollisionMessages;
    listening.heard = Heard(a, kind) || Heard(b, kind);
    const unsigned stay = listening.trigger ? MonoBehaviour::kTriggerStay : MonoBehaviour::kCollisionStay;
    listening.stay = listening.heard && (Heard(a, stay) || Heard(b, stay));
    return listening;
}

// Points of one manifold mostly name the same collider pair: its verdict is worked out once, and
// a trigger pair (whose callbacks read no points) is handed on once. A manifold of two objects
// that slept through the step holds what it held, and while nobody's listening changed the
// tracker keeps what it last took from it.
void PhysicsWorld::CollectContacts(bool asleep) {
    const auto awake = [this](const btCollisionObject* object) {
        const BodyEntry* body = OwnerBody(object);
        return body && body->awake();
    };
    const bool listenersKept = collectedListeners_ == ContactListeners::version();
    collectedListeners_ = ContactListeners::version();
    // A dropped object may have left contacts in the tracker, so even a sleeping world must be
    // gone through once after that.
    const bool objectsKept = !objectsDropped_;
    objectsDropped_ = false;
    if (asleep && listenersKept && objectsKept) {
        contacts_.KeepAll();
        return;
    }
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        const bool manifoldAwake = awake(object0) || awake(object1);
        // Both sides slept through the step, so the points are not read again; the tracker is only
        // told that the manifold's contacts still hold.
        if (listenersKept && Rested(object0) && Rested(object1)) {
            contacts_.Keep(manifold, manifoldAwake);
            continue;
        }
        const ColliderEntry* lastA = nullptr;
        const ColliderEntry* lastB = nullptr;
        Listening listening;
        bool triggerHandedOn = false;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // For a compound the point's index names the child that was touched, so one manifold
            // can hold points of several collider pairs.
            ColliderEntry* a = Resolve(object0, point.m_index0);
            ColliderEntry* b = Resolve(object1, point.m_index1);
            if (!a || !b || a == b) continue;
            // The verdict is remembered for consecutive points of the same pair and worked out
            // anew when the pair changes.
            if (a != lastA || b != lastB) {
                lastA = a;
                lastB = b;
                listening = ListeningTo(*a, *b);
                triggerHandedOn = false;
            }
            if (!listening.heard || (listening.trigger && triggerHandedOn)) continue;
            // A gap of 0.005 is a touch for solids but not for a trigger. The trigger mark is set
            // after this test, so a point too far away does not use up the pair's single report.
            if (point.getDistance() > (listening.trigger ? 0.0f : kContactOffset)) continue;
            triggerHandedOn = listening.trigger;
            ContactTracker::Touch touch;
            touch.a = a->collider;
            touch.b = b->collider;
            touch.trigger = listening.trigger;
            touch.awake = manifoldAwake;
            touch.stay = listening.stay;
            touch.source = manifold;
            if (!listening.trigger) Measure(point, object0, object1, touch);
            contacts_.Add(touch);
        }
    }
}

// The point, normal, relative velocity and impulse of a collision's contact.
void PhysicsWorld::Measure(const btManifoldPoint& point, const btCollisionObject* object0,
                           const btCollisionObject* object1, ContactTracker::Touch& touch) const {
    touch.point.point = FromBullet(point.getPositionWorldOnB());
    // Bullet's normal on B points from the second object towards the first.
    touch.point.normal = FromBullet(point.m_normalWorldOnB);
    touch.point.separation = point.getDistance();
    touch.point.thisCollider = touch.a;
    touch.point.otherCollider = touch.b;
    const auto velocityAt = [&](const btCollisionObject* object) {
        const BodyEntry* body = OwnerBody(object);
        if (!body) return Vector3(0.0f);
        const btVector3 arm = point.getPositionWorldOnB() - body->body->getCenterOfMassPosition();
        // Velocity at a point is the linear part plus spin crossed with the arm: a spin of (0, 0,
        // 2) and an arm of (1, 0, 0) add (0, 2, 0). An object without a body counts as standing
        // still.
        return FromBullet(body->linearBefore + body->angularBefore.cross(arm));
    };
    // Second minus first: when object0 falls at (0, -5, 0) onto a static object1, the result is
    // (0, 5, 0).
    touch.relativeVelocity = velocityAt(object1) - velocityAt(object0);
    touch.impulse = point.getAppliedImpulse();
}

// Whether an active object told about the collider's contacts overrides the `kind` of message.
bool PhysicsWorld::Heard(const ColliderEntry& entry, unsigned kind) {
    const GameObject* own = entry.collider->gameObject();
    if (own->activeInHierarchy() && (own->contactMessages() & kind)) return true;
    if (!entry.body) return false;
    const GameObject* bodyObject = entry.body->rigidbody->gameObject();
    // The body's object is asked only when it differs from the collider's own, which has already
    // been asked above.
    return bodyObject != own && bodyObject->activeInHierarchy() && (bodyObject->contactMessages() & kind);
}

// ---- lookups ---------------------------------------------------------------------------

ColliderEntry* PhysicsWorld::Resolve(const btCollisionObject* object, int childIndex) const {
    if (!object) return nullptr;
    // Answered before the index is looked at, because for a mesh that index is a triangle and not
    // a child.
    if (object->getUserIndex() == kColliderTag) return static_cast<ColliderEntry*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyTag) return nullptr;
    const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
    if (body->children.empty()) return nullptr;
    // A lone child used directly as the body's shape comes with index -1, and the fallback to 0
    // finds it. Other indices outside the range also give the first child.
    const std::size_t index = childIndex >= 0 && static_cast<std::size_t>(childIndex) < body->children.size()
                                  ? static_cast<std::size_t>(childIndex)
                                  : 0;
    return body->children[index];
}

BodyEntry* PhysicsWorld::OwnerBody(const btCollisionObject* object) const {
    if (object->getUserIndex() == kColliderTag) return static_cast<ColliderEntry*>(object->getUserPointer())->body;
    if (object->getUserIndex() == kBodyTag) return static_cast<BodyEntry*>(object->getUserPointer());
    return nullptr;
}

std::uint32_t PhysicsWorld::LayersOf(const btCollisionObject* object) const {
    if (object->getUserIndex() == kColliderTag) {
        return LayerBit(*static_cast<ColliderEntry*>(object->getUserPointer())->collider);
    }
    if (object->getUserIndex() == kBodyTag) return static_cast<BodyEntry*>(object->getUserPointer())->layers;
    // An object with neither tag belongs to all layers, so layer masks do not shut it out.
    return ~0u;
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    return (layerMatrix_[static_cast<std::size_t>(layer1 & 31)] & (1u << (layer2 & 31))) != 0;
}

bool PhysicsWorld::LayerMasksCollide(std::uint32_t layers1, std::uint32_t layers2) const {
    // Each round clears the lowest set bit: for layers 1 and 3 the mask 1010 shrinks to 1000 and
    // then to 0. One allowed pair of layers is enough, and an empty mask collides with nothing.
    for (std::uint32_t left = layers1; left != 0; left &= left - 1) {
        if (layerMatrix_[static_cast<std::size_t>(std::countr_zero(left))] & layers2) return true;
    }
    return false;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Numbers outside the range are refused here, not wrapped as in LayersCollide, so a wrong
    // number cannot change another layer's row.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Debug::LogError("Layer numbers must be between 0 and 31");
        return;
    }
    // Both cells are written to keep the matrix symmetric, so lookups need not care about the
    // order of their arguments. For a layer paired with itself the same bit is set twice.
    const auto set = [&](int from, int to) {
        auto& row = layerMatrix_[static_cast<std::size_t>(from)];
        row = ignore ? (row & ~(1u << to)) : (row | (1u << to));
    };
    const std::uint32_t row = layerMatrix_[static_cast<std::size_t>(layer1)];
    set(layer1, layer2);
    set(layer2, layer1);
    if (layerMatrix_[static_cast<std::size_t>(layer1)] != row) {
        // Every pair the change judges anew has a side on layer1.
        const std::uint32_t bit = 1u << layer1;
        for (auto& entry : colliders_) {
            if (entry->object && (LayerBit(*entry->collider) & bit)) TakePairsAnew(*entry->object);
        }
        for (auto& body : bodies_) {
            if (body->inWorld && (body->layers & bit)) TakePairsAnew(*body->body);
        }
    }
    // NearCallback skips pairs that are both asleep, so everything is woken to have its contacts
    // judged under the new rule.
    for (auto& entry : colliders_) Wake(*entry);
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBullet(gravity));
    for (auto& body : bodies_) {
        // Bullet's own setGravity passes over sleeping bodies, so the value is handed to each body
        // here. Bodies outside the world receive it when they are added.
        if (body->inWorld && body->applied.useGravity) body->body->setGravity(ToBullet(gravity));
    }
}

} // namespace engine
