/*
 * Offers the physics world's settings and queries as static functions. It keeps no state of its
 * own: settings are read from and written to the single PhysicsWorld. Ray and overlap queries
 * first sync that world, then pass it to PhysicsQuery with the trigger choice already reduced to a
 * yes or no.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// The global setting is looked up at the time of the query, so changing it affects the next call
// that uses UseGlobal.
bool HitsTriggers(QueryTriggerInteraction triggers) {
    if (triggers == QueryTriggerInteraction::UseGlobal) return PhysicsWorld::Get().queriesHitTriggers;
    return triggers == QueryTriggerInteraction::Collide;
}

// Queries take the world from here, so that none of them sees poses from before the sync.
PhysicsWorld& SyncedWorld() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync(false);
    return world;
}

} // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }

bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // The world stores the question the other way round, as whether the layers collide, hence the
    // negation.
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The last argument asks for the nearest hit only; RaycastAll passes false to get them all.
    const std::vector<RaycastHit> hits =
        PhysicsQuery::Raycast(SyncedWorld(), ray, maxDistance, layerMask, HitsTriggers(triggers), true);
    // On a miss the caller's hit is left as it was.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // Filled by the full overload and then dropped, as the caller wants only the yes or no.
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return PhysicsQuery::Raycast(SyncedWorld(), ray, maxDistance, layerMask, HitsTriggers(triggers), false);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    return PhysicsQuery::OverlapBox(SyncedWorld(), center, halfExtents, orientation, layerMask, HitsTriggers(triggers));
}

// Passes true, where the queries pass false.
void Physics::SyncTransforms() { PhysicsWorld::Get().Sync(true); }

void Physics::Simulate(float step) { PhysicsWorld::Get().Step(step); }

} // namespace engine
