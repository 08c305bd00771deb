#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/ColliderShapeBuilder.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
struct BodyEntry;

// A collider in the Bullet world: a child shape of its body's compound, or an object of its
// own (static shapes, triggers and concave meshes; these follow their object's pose).
struct ColliderEntry {
    Collider* collider = nullptr;
    Ref<Collider> ref;
    BodyEntry* body = nullptr;
    int childIndex = -1;
    std::unique_ptr<btCollisionObject> object;
    BuiltShape built;
    ColliderShape described;
    Vector3 scale{1.0f};
    std::uint64_t poseStamp = 0;                  // the transform's pose stamp when last read
    std::array<std::uint64_t, 2> checkedStamps{}; // its and its body's pose stamps when its place was last checked
    bool trigger = false;
    bool rested = false; // its object slept through the last step: its pairs were not tested
    int layer = 0;       // the object's layer when last synced
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 origin{0.0f}; // shape origin in the world: position plus the rotated scaled centre
    Vector3 local{0.0f};  // as a compound child: pose relative to the body's centre of mass
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// A rigid body in the Bullet world: its compound of solid convex colliders and the settings
// last applied from the component.
struct BodyEntry {
    struct Settings {
        float mass = 1.0f;
        float drag = 0.0f;
        float angularDrag = 0.05f;
        bool useGravity = true;
        bool isKinematic = false;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
        CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
        bool operator==(const Settings&) const = default;
    };

    Rigidbody* rigidbody = nullptr;
    Ref<Rigidbody> ref;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> children;
    Settings applied;
    bool inWorld = false;
    bool compoundDirty = false;
    bool rested = false;         // slept through the last step: its pairs were not tested
    Vector3 centerOfMass{0.0f};  // in the body object's rotated frame
    std::uint64_t poseStamp = 0; // its transform's pose stamp when last compared with the Bullet body
    Vector3 writtenPosition{0.0f};
    Quaternion writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint32_t layers = 0;                 // layers of its child colliders
    btVector3 linearBefore{0.0f, 0.0f, 0.0f}; // velocities before the last step's solve
    btVector3 angularBefore{0.0f, 0.0f, 0.0f};

    bool dynamic() const { return !applied.isKinematic; }
    // Kinematic bodies count as awake; dynamic ones until they fall asleep.
    bool awake() const { return !dynamic() || body->isActive(); }
};

// The engine's Bullet world: keeps colliders and bodies in step with their objects, runs
// the fixed step, answers queries and hands the contacts some behaviour listens to to the
// contact tracker. Internal to
// engine_physics; Physics is its public face.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    ~PhysicsWorld();

    void AddCollider(Collider& collider);
    // Raises exit for the collider's overlaps and contacts, then takes it out.
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    bool Contains(const Collider& collider) const { return colliderIndex_.contains(&collider); }
    // The Bullet body of an enabled rigid body, or none.
    btRigidBody* BulletBody(const Rigidbody& rigidbody) const;
    Rigidbody* AttachedBody(const Collider& collider) const;

    // Applies poses, shapes and settings changed since the last sync (all of them when forced).
    void Sync(bool force);
    void Step(float step);

    btCollisionWorld& bullet() { return *world_; }
    const ContactTracker& contacts() const { return contacts_; }
    // The collider's entry while it is in the world, or none.
    ColliderEntry* Entry(const Collider& collider) const;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool LayersCollide(int layer1, int layer2) const;

    // Which collider a Bullet object (and compound child index) stands for, or none.
    ColliderEntry* Resolve(const btCollisionObject* object, int childIndex) const;
    bool LayerMasksCollide(std::uint32_t layers1, std::uint32_t layers2) const;
    std::uint32_t LayersOf(const btCollisionObject* object) const;
    BodyEntry* OwnerBody(const btCollisionObject* object) const;

private:
    PhysicsWorld();
    void Reset();
    void EnsureSystem();

    BodyEntry* Body(const Rigidbody& rigidbody) const;
    BodyEntry* FindAttachedBody(const Collider& collider) const;
    void Place(ColliderEntry& entry, BodyEntry* body);
    void Unplace(ColliderEntry& entry);
    void ReattachSubtree(Rigidbody& rigidbody);
    bool ReadPose(ColliderEntry& entry) const;
    void SyncCollider(ColliderEntry& entry, bool moved, bool regrouped);
    void LocalPose(const BodyEntry& body, const ColliderEntry& child, Vector3& local, Quaternion& rotation) const;
    void FollowBodies();
    void MoveObject(ColliderEntry& entry);
    // Wakes the collider's object and body so their pairs are tested in the next step.
    void Wake(ColliderEntry& entry);
    void WakeBody(BodyEntry& body);
    // Drops the object's pairs and has the broadphase find them again (the filter's answers changed).
    void TakePairsAnew(btCollisionObject& object);
    void Settle();
    struct Listening {
        bool trigger = false;
        bool heard = false; // some side's behaviours override this kind of message
        bool stay = false;  // and some override its Stay message
    };
    Listening ListeningTo(const ColliderEntry& a, const ColliderEntry& b) const;
    // Notes which objects sleep before the step (after it, Settle keeps those that slept through);
    // whether all do.
    bool NoteSleepers();
    // Whether the object's pairs, and what is heard of them, stayed as the last step left them.
    bool Rested(const btCollisionObject* object) const;
    // `asleep`: every object slept through the step.
    void CollectContacts(bool asleep);
    void Measure(const btManifoldPoint& point, const btCollisionObject* object0, const btCollisionObject* object1,
                 ContactTracker::Touch& touch) const;
    static bool Heard(const ColliderEntry& entry, unsigned kind);
    void SyncBody(BodyEntry& body);
    void RebuildCompound(BodyEntry& body);
    void ApplySettings(BodyEntry& body);
    void AddBodyToWorld(BodyEntry& body);
    void RemoveBodyFromWorld(BodyEntry& body);
    void PlaceBodyAtObject(BodyEntry& body);
    void ApplyPendingPushes(BodyEntry& body);
    void WriteBack(BodyEntry& body);
    btTransform BodyTransform(const BodyEntry& body) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;

    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::unordered_map<const Collider*, std::size_t> colliderIndex_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::unordered_map<const Rigidbody*, std::size_t> bodyIndex_;

    ContactTracker contacts_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, 32> layerMatrix_{};
    std::uint64_t collectedListeners_ = ~0ull; // ContactListeners::version() at the last collect
    std::uint64_t syncedChanges_ = ~0ull;
    std::uint64_t syncedHierarchy_ = ~0ull;
    int syncedFrame_ = -1;
    bool structureDirty_ = true;
    bool objectsDropped_ = false; // a collider's object or child shape left the world since the last collect
    bool systemAdded_ = false;
};

} // namespace engine
