/*
 * Runs ray casts and box overlap tests through Bullet and gathers the answers per collider. A
 * query passes two filters: needsCollision drops whole Bullet objects by their layer bits before
 * any exact test, then addSingleResult resolves the touched shape to a ColliderEntry and puts that
 * collider to Accepts. The second filter is needed because one rigid body can hold child shapes of
 * several layers. Answers collect in maps keyed by instance id, so a collider struck many times is
 * reported once.
 */
#include "engine/physics/PhysicsQuery.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

// Stands in for an endless distance, because the ray test needs a finite end point.
constexpr float kLongestRay = 5000.0f;

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// The entry's ref is checked before its collider is read. The layer is taken modulo 32 to keep the
// shift valid, so layer 33 would test bit 1.
bool Accepts(const ColliderEntry& entry, int layerMask, bool hitTriggers) {
    if (!entry.ref) return false;
    if (entry.collider->isTrigger && !hitTriggers) return false;
    return (layerMask & (1 << (entry.collider->gameObject()->layer & 31))) != 0;
}

// Keeps the nearest hit of each collider the ray meets.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(PhysicsWorld& world, const Ray& ray, float length, int layerMask, bool hitTriggers, bool nearestOnly)
        : world_(world), ray_(ray), length_(length), layerMask_(layerMask), hitTriggers_(hitTriggers),
          nearestOnly_(nearestOnly) {}

    // A coarse test on the whole object: a body whose children lie on layers 2 and 5 passes for a
    // mask holding either, and the unwanted child is refused later in addSingleResult.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return (world_.LayersOf(object) & static_cast<std::uint32_t>(layerMask_)) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionWorld::LocalShapeInfo* info = result.m_localShapeInfo;
        // Bullet reports a compound's child with shape part -1 and puts the child index in the
        // triangle field. For a mesh the same field is a real triangle number.
        const bool child = info && info->m_shapePart == -1;
        ColliderEntry* entry = world_.Resolve(result.m_collisionObject, child ? info->m_triangleIndex : -1);
        // A refused hit returns the fraction unchanged, so an ignored trigger at 0.2 does not hide
        // a wall at 0.6.
        if (!entry || !Accepts(*entry, layerMask_, hitTriggers_)) return m_closestHitFraction;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        RaycastHit hit;
        hit.collider = entry->collider;
        // The fraction runs along the cast segment, so length_ must equal the distance given to
        // rayTest: 0.25 of a 40 unit ray is 10.
        hit.distance = result.m_hitFraction * length_;
        hit.point = ray_.GetPoint(hit.distance);
        hit.normal = glm::normalize(FromBullet(normal));
        hit.triangleIndex = !child && info && entry->built.concave ? info->m_triangleIndex : -1;
        // A mesh can report several triangles in no order of distance. The first one makes the
        // entry, and a later one replaces it only when nearer.
        auto [at, added] = hits_.try_emplace(entry->collider->GetInstanceID(), hit);
        if (!added && hit.distance < at->second.distance) at->second = hit;
        // Shrinking the fraction lets Bullet skip what lies farther. When all hits are wanted it
        // stays as it was, or colliders behind the first would be lost.
        if (nearestOnly_) m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction);
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }

    std::vector<RaycastHit> Sorted() const {
        std::vector<RaycastHit> sorted;
        for (const auto& [id, hit] : hits_) sorted.push_back(hit);
        // The map yields ascending ids and the sort is stable, so hits at equal distance come out
        // in id order.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        // Farther colliders met before the nearest one are still in the map and are cut off here.
        if (nearestOnly_ && sorted.size() > 1) sorted.resize(1);
        return sorted;
    }

private:
    PhysicsWorld& world_;
    Ray ray_;
    float length_;
    int layerMask_;
    bool hitTriggers_;
    bool nearestOnly_;
    std::map<int, RaycastHit> hits_;
};

// Collects the colliders touching a query object with a penetration.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(PhysicsWorld& world, const btCollisionObject& query, int layerMask, bool hitTriggers)
        : world_(world), query_(query), layerMask_(layerMask), hitTriggers_(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != &query_ && (world_.LayersOf(object) & static_cast<std::uint32_t>(layerMask_)) != 0;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // A positive distance is a gap between the shapes; exactly zero still counts as touching.
        if (point.getDistance() > 0.0f) return 0.0f;
        // Bullet may hand over the query as either side, so the other object and its child index
        // must be taken from the same side.
        const bool firstIsQuery = wrap0->getCollisionObject() == &query_;
        const btCollisionObjectWrapper* other = firstIsQuery ? wrap1 : wrap0;
        ColliderEntry* entry = world_.Resolve(other->getCollisionObject(), firstIsQuery ? index1 : index0);
        if (entry && Accepts(*entry, layerMask_, hitTriggers_))
            found_[entry->collider->GetInstanceID()] = entry->collider;
        return 0.0f;
    }

    std::vector<Collider*> Found() const {
        std::vector<Collider*> found;
        for (const auto& [id, collider] : found_) found.push_back(collider);
        return found;
    }

private:
    PhysicsWorld& world_;
    const btCollisionObject& query_;
    int layerMask_;
    bool hitTriggers_;
    std::map<int, Collider*> found_;
};

// Infinity and NaN both become 5000. Finite values pass unchanged, even negative ones, which
// Raycast then answers with no hits.
float RayLength(float maxDistance) { return std::isfinite(maxDistance) ? maxDistance : kLongestRay; }

} // namespace

std::vector<RaycastHit> PhysicsQuery::Raycast(PhysicsWorld& world, const Ray& ray, float maxDistance, int layerMask,
                                              bool hitTriggers, bool nearestOnly) {
    const float length = RayLength(maxDistance);
    // A direction of almost no length cannot be normalized without producing NaN, so it hits
    // nothing.
    if (!(length > 0.0f) || glm::length(ray.direction) < 1e-12f) return {};
    // With a unit direction distances are in world units: direction (0, 0, 10) with a maximum of 5
    // ends 5 away, not 50.
    Ray unit{ray.origin, glm::normalize(ray.direction)};
    RayCollector collector(world, unit, length, layerMask, hitTriggers, nearestOnly);
    world.bullet().rayTest(ToBullet(unit.origin), ToBullet(unit.GetPoint(length)), collector);
    return collector.Sorted();
}

bool PhysicsQuery::RaycastCollider(PhysicsWorld& world, const Collider& collider, const Ray& ray, float maxDistance,
                                   RaycastHit& hit) {
    // All hits are asked for, since another collider may stand in front of the wanted one. `hit`
    // is left untouched when the result is false.
    const std::vector<RaycastHit> hits = Raycast(world, ray, maxDistance, Physics::AllLayers, true, false);
    for (const RaycastHit& each : hits) {
        if (each.collider != &collider) continue;
        hit = each;
        return true;
    }
    return false;
}

std::vector<Collider*> PhysicsQuery::OverlapBox(PhysicsWorld& world, const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int layerMask, bool hitTriggers) {
    // Mirrored extents are made positive and flat ones get a little thickness: (-1, 0, 2) becomes
    // (1, 0.0001, 2).
    btBoxShape box(ToBullet(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    box.setMargin(0.0f);
    btCollisionObject query;
    query.setCollisionShape(&box);
    query.setWorldTransform(
        btTransform(btQuaternion(orientation.x, orientation.y, orientation.z, orientation.w), ToBullet(center)));
    OverlapCollector collector(world, query, layerMask, hitTriggers);
    // The query object lives on the stack and is not added to the world; it has to last only
    // through this call.
    world.bullet().contactTest(&query, collector);
    return collector.Found();
}

} // namespace engine
