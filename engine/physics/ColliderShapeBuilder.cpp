/*
 * Turns a collider description and a scale into a Bullet shape with the scale already applied to
 * its dimensions or points. Build picks the path by kind: boxes and spheres are computed directly,
 * a convex mesh becomes a hull, and any other mesh becomes a triangle tree. Hulls are simplified,
 * inset for their margin and then cached as plain points, so each built shape owns its own Bullet
 * object while the costly work is shared. The cache is static and has no lock, so calls must not
 * overlap between threads.
 */
#include "engine/physics/ColliderShapeBuilder.h"

#include "engine/render/Mesh.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace engine {

namespace {

constexpr float kSmallestExtent = 1e-4f;
constexpr float kBoxMargin = 0.04f;
constexpr float kHullMargin = 0.01f;
constexpr int kMostHullPoints = 48;

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }

BuiltShape BuildBox(const ColliderShape& described, const Vector3& scale) {
    // The size is made positive, and a flat box is kept at least kSmallestExtent thick on each
    // side of its centre.
    const Vector3 half = glm::max(glm::abs(described.size * scale) * 0.5f, Vector3(kSmallestExtent));
    BuiltShape built;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // The margin shrinks with thin boxes: a smallest half extent of 0.1 gives 0.02, while 0.5
    // would give 0.1 and is capped at 0.04.
    box->setMargin(std::min(kBoxMargin, 0.2f * std::min({half.x, half.y, half.z})));
    built.shape = std::move(box);
    // The offset keeps the sign of the scale, so a mirrored object has its centre on the mirrored
    // side.
    built.offset = described.center * scale;
    built.volume = 8.0f * half.x * half.y * half.z;
    return built;
}

BuiltShape BuildSphere(const ColliderShape& described, const Vector3& scale) {
    const Vector3 size = glm::abs(scale);
    // Bullet's sphere has a single radius, so uneven scale uses its largest axis, as
    // Collider::bounds() does.
    const float radius = std::max(std::abs(described.radius) * std::max({size.x, size.y, size.z}), kSmallestExtent);
    BuiltShape built;
    built.shape = std::make_unique<btSphereShape>(radius);
    built.offset = described.center * scale;
    // The factor is four thirds of pi.
    built.volume = 4.18879f * radius * radius * radius;
    return built;
}

float BoxVolume(const btVector3& low, const btVector3& high) {
    const btVector3 size = high - low;
    return std::max(size.x() * size.y() * size.z(), 0.0f);
}

// The hull of the mesh's points; a detailed one is cut down to its support points in a fixed
// set of directions, which keeps contacts cheap.
std::unique_ptr<btConvexHullShape> HullOf(const Mesh& mesh, const Vector3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounding box update, which then runs once after the loop instead
    // of for every vertex.
    for (const Vector3& vertex : mesh.vertices()) hull->addPoint(ToBullet(vertex * scale), false);
    hull->recalcLocalAabb();
    // Drops points that are not on the hull, so the limit below counts only those that matter.
    hull->optimizeConvexHull();
    if (hull->getNumPoints() <= kMostHullPoints) return hull;
    btShapeHull reduced(hull.get());
    reduced.buildHull(0.0f);
    auto simple = std::make_unique<btConvexHullShape>();
    // The reduced points belong to the local btShapeHull, so they are copied before it goes away.
    for (int i = 0; i < reduced.numVertices(); ++i) simple->addPoint(reduced.getVertexPointer()[i], false);
    simple->recalcLocalAabb();
    return simple;
}

// The margin lies outside the points, so the points move in by it (along each axis, about
// the middle of their box) to keep the outer surface where the mesh is.
std::unique_ptr<btConvexHullShape> InsetForMargin(const btConvexHullShape& hull) {
    // Reads point 0 unconditionally, so the hull must have at least one point; Build turns away
    // meshes without vertices before coming here.
    btVector3 low = hull.getUnscaledPoints()[0], high = low;
    for (int i = 0; i < hull.getNumPoints(); ++i) {
        low.setMin(hull.getUnscaledPoints()[i]);
        high.setMax(hull.getUnscaledPoints()[i]);
    }
    const btVector3 middle = (low + high) * 0.5f;
    const btVector3 half = (high - low) * 0.5f;
    btVector3 factor;
    for (int axis = 0; axis < 3; ++axis) {
        // A half extent of 0.5 gives 0.98, so the points end at 0.49 and the 0.01 margin brings
        // the surface back to 0.5. Axes with a half extent of 0.02 or less stay as they are, since
        // the inset would take half or more of them and could turn them inside out.
        factor[axis] = half[axis] > 2.0f * kHullMargin ? (half[axis] - kHullMargin) / half[axis] : 1.0f;
    }
    auto inset = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < hull.getNumPoints(); ++i) {
        inset->addPoint(middle + (hull.getUnscaledPoints()[i] - middle) * factor, false);
    }
    inset->recalcLocalAabb();
    inset->setMargin(kHullMargin);
    return inset;
}

// Hull points by mesh (instance id and version) and scale: every brick of a kind shares one
// mesh, and computing a hull costs far more than copying its points.
class HullPointCache {
public:
    static constexpr std::size_t kMostEntries = 1024;

    // The returned reference points into the cache and lasts only until the entries are cleared,
    // by Clear() or by a later call that finds the cache full. BuildHull copies the points at
    // once.
    static const std::vector<btVector3>& PointsOf(const Mesh& mesh, const Vector3& scale) {
        // The version is part of the key, so a changed mesh gets a new hull; the old entry stays
        // until the next clearing.
        const Key key{mesh.GetInstanceID(), mesh.version(), scale.x, scale.y, scale.z};
        auto found = entries_.find(key);
        if (found != entries_.end()) return found->second;
        // Emptying the whole map bounds its size without tracking which entries are in use.
        if (entries_.size() >= kMostEntries) entries_.clear();
        const std::unique_ptr<btConvexHullShape> hull = InsetForMargin(*HullOf(mesh, scale));
        const btVector3* points = hull->getUnscaledPoints();
        return entries_.emplace(key, std::vector<btVector3>(points, points + hull->getNumPoints())).first->second;
    }
    static void Clear() { entries_.clear(); }

private:
    using Key = std::tuple<int, std::uint64_t, float, float, float>;
    static inline std::map<Key, std::vector<btVector3>> entries_;
};

BuiltShape BuildHull(const Mesh& mesh, const Vector3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const btVector3& point : HullPointCache::PointsOf(mesh, scale)) hull->addPoint(point, false);
    hull->recalcLocalAabb();
    // Must equal the margin the cached points were inset for, or the surface would move off the
    // mesh.
    hull->setMargin(kHullMargin);
    btVector3 low, high;
    hull->getAabb(btTransform::getIdentity(), low, high);
    BuiltShape built;
    // This is the volume of the box around the hull, margin included, so it is an upper estimate
    // of the hull's own volume.
    built.volume = BoxVolume(low, high);
    built.shape = std::move(hull);
    return built;
}

BuiltShape BuildTriangles(const Mesh& mesh, const Vector3& scale) {
    auto triangles = std::make_unique<btTriangleMesh>();
    const auto& vertices = mesh.vertices();
    const std::vector<std::uint32_t> indices = mesh.triangles();
    // The bound i + 2 ignores an incomplete triangle at the end of the index list.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles->addTriangle(ToBullet(vertices[indices[i]] * scale), ToBullet(vertices[indices[i + 1]] * scale),
                               ToBullet(vertices[indices[i + 2]] * scale));
    }
    BuiltShape built;
    if (triangles->getNumTriangles() == 0) return built;
    // Bullet's tree shape refers to the triangle mesh without owning it, so the mesh is handed
    // over in the same BuiltShape and must live as long as the shape.
    built.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    built.triangles = std::move(triangles);
    built.concave = true;
    return built;
}

} // namespace

void ColliderShapeBuilder::ClearCache() { HullPointCache::Clear(); }

BuiltShape ColliderShapeBuilder::Build(const ColliderShape& described, const Vector3& scale) {
    switch (described.kind) {
    case ColliderShape::Kind::Box:
        return BuildBox(described, scale);
    case ColliderShape::Kind::Sphere:
        return BuildSphere(described, scale);
    case ColliderShape::Kind::Mesh:
        break;
    }
    if (!described.mesh || described.mesh->vertexCount() == 0) return {};
    // Only the triangle path sets concave, and it leaves volume at zero. Both mesh paths keep a
    // zero offset, because the vertices already carry their position.
    return described.convex ? BuildHull(*described.mesh, scale) : BuildTriangles(*described.mesh, scale);
}

} // namespace engine
