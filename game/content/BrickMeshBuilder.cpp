/*
 * Turns a brick's size in studs and plates into a mesh, a box with a grid of cylinders on top, and
 * predicts its triangle count.
 */
#include "game/content/BrickMeshBuilder.h"

#include "engine/render/MeshBuilder.h"

namespace Game {

namespace {

constexpr int kBoxTriangles = 12;
constexpr int kStudTriangles = BrickMeshBuilder::kStudSegments * 3; // two per side quad, one per top wedge

} // namespace

// A 2 by 4 brick with studs gives 12 + 8 * 36 = 300. Sizes are not checked here: a width of 0
// gives 12, though Build returns none.
int BrickMeshBuilder::TriangleCount(const BrickShape& shape) {
    const int studs = shape.studs ? shape.widthStuds * shape.lengthStuds : 0;
    return kBoxTriangles + studs * kStudTriangles;
}

std::unique_ptr<engine::Mesh> BrickMeshBuilder::Build(const BrickShape& shape) {
    if (shape.widthStuds < 1 || shape.lengthStuds < 1 || shape.heightPlates < 1) return nullptr;
    const float width = static_cast<float>(shape.widthStuds) * kPitch;
    const float length = static_cast<float>(shape.lengthStuds) * kPitch;
    const float height = static_cast<float>(shape.heightPlates) * kPlateHeight;
    engine::MeshBuilder builder;
    builder.AddBox({-width * 0.5f, 0.0f, -length * 0.5f}, {width * 0.5f, height, length * 0.5f});
    if (shape.studs) {
        for (int x = 0; x < shape.widthStuds; ++x)
            for (int z = 0; z < shape.lengthStuds; ++z)
                builder.AddCylinder({(static_cast<float>(x) + 0.5f) * kPitch - width * 0.5f, height,
                                     (static_cast<float>(z) + 0.5f) * kPitch - length * 0.5f},
                                    kStudRadius, kStudHeight, kStudSegments);
    }
    return builder.Build();
}

} // namespace Game
