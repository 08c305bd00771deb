#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace Game {

// Size of a brick, plate or tile: footprint in studs, height in plates (a brick is 3
// plates, a plate or tile 1), and whether its top carries studs (tiles have none).
struct BrickShape {
    int widthStuds = 1;
    int lengthStuds = 1;
    int heightPlates = 3;
    bool studs = true;

    bool operator==(const BrickShape&) const = default;
};

// Builds the mesh of a brick shape: a box with flat-shaded faces and, on top, one
// cylinder per stud. Width runs along x, length along z, height up y; the origin is
// the centre of the bottom face. Units: one stud pitch is `kPitch`.
class BrickMeshBuilder {
public:
    static constexpr float kPitch = 0.8f;
    static constexpr float kPlateHeight = 0.32f;
    static constexpr float kStudRadius = 0.24f;
    static constexpr float kStudHeight = 0.17f;
    static constexpr int kStudSegments = 12;

    // None for a size below one stud or one plate.
    static std::unique_ptr<engine::Mesh> Build(const BrickShape& shape);
    // Triangles Build gives for a shape.
    static int TriangleCount(const BrickShape& shape);
};

} // namespace Game
