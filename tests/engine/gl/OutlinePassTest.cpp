#include "GlFixture.h"

#include <cmath>

namespace gltest {
namespace {

// A unit cube centred on the origin whose eight corners share their normals, which point away
// from the centre, so a hull pushed out by d grows by d / sqrt(3) along each axis.
Mesh SmoothCube() {
    std::vector<Vector3> corners, normals;
    for (int i = 0; i < 8; ++i) {
        corners.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        normals.push_back(glm::normalize(corners.back()));
    }
    std::vector<std::uint32_t> triangles;
    for (const auto& [a, b, c, d] : {std::array<std::uint32_t, 4>{0, 2, 6, 4},
                                     {1, 5, 7, 3},
                                     {0, 4, 5, 1},
                                     {2, 3, 7, 6},
                                     {0, 1, 3, 2},
                                     {4, 6, 7, 5}})
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    Mesh mesh;
    mesh.SetVertices(corners);
    mesh.SetNormals(normals);
    mesh.SetTriangles(triangles);
    return mesh;
}

class OutlinePassTest : public GlFixture {};

// Opaque pixels along the middle row of the picture.
int OpaqueWidth(const Texture2D& shot) {
    const int row = shot.height() / 2;
    int count = 0;
    for (int x = 0; x < shot.width(); ++x)
        if (shot.GetPixel32(x, row).a > 0) ++count;
    return count;
}

TEST_F(OutlinePassTest, ReplacesThePictureWithHullsPushedOutByTheOutlineWidth) {
    Camera* camera = MakeCamera("Camera", true, Color(0, 0, 1, 1));
    Material red("Standard");
    red.color = Color::red();
    Mesh cube = SmoothCube();
    GameObject* object = GameObject::Create("Cube");
    object->AddComponent<MeshFilter>()->sharedMesh = &cube;
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(&red);

    EXPECT_EQ(OpaqueWidth(*Frame()), kScreen); // without the pass the opaque background fills the row
    Material outline("Custom/Outline");
    outline.color = Color(1, 1, 0, 1);
    camera->outlineMaterial = &outline;

    outline.SetFloat("_Outline", 0.0f);
    auto thin = Frame();
    EXPECT_TRUE(PixelNear(thin->GetPixel32(kScreen / 2, kScreen / 2), {255, 255, 0, 255}));
    EXPECT_TRUE(PixelNear(thin->GetPixel32(2, 2), {0, 0, 0, 0})); // background cleared to transparent
    const int hullWidth = OpaqueWidth(*thin);
    EXPECT_NEAR(hullWidth, 64, 2); // the cube is one unit wide, 64 pixels

    outline.SetFloat("_Outline", 0.25f * std::sqrt(3.0f));
    auto wide = Frame();
    EXPECT_NEAR(OpaqueWidth(*wide), hullWidth + 32, 2); // a quarter unit more on either side
    EXPECT_TRUE(PixelNear(wide->GetPixel32(kScreen / 2, kScreen / 2), {255, 255, 0, 255}));

    object->GetComponent<MeshRenderer>()->SetEnabled(false); // disabled renderers draw no hull
    EXPECT_EQ(OpaqueWidth(*Frame()), 0);
}

} // namespace
} // namespace gltest
