/*
 * Checks the data side of rendering without looking at drawn pixels: materials, meshes, cameras
 * and lights. The fixture creates cameras and renderers on a screen of 200 by 100 pixels, and the
 * expected screen points are worked out from that size. Materials, meshes and textures are locals
 * that the scene objects only point to. The camera and light lists are global, so tests on them
 * depend on what is alive, active and enabled at that moment.
 */
#include "RenderFixture.h"

#include <glm/gtc/epsilon.hpp>

#include "engine/render/Light.h"

namespace rendertest {
namespace {

class ModelTest : public RenderFixture {};

// Compares each component separately, so that a failure shows which axis is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(ModelTest, RendererMaterialIsAnInstanceAndTheSharedOneStaysUnchanged) {
    Material shared("Standard");
    shared.name = "Brick";
    MeshRenderer* first = MakeRenderer("A", {0, 0, 0}, &shared);
    MeshRenderer* second = MakeRenderer("B", {0, 0, 0}, &shared);

    // The first call copies the shared material and puts the copy in this renderer's slot. That is
    // why sharedMaterial returns the instance afterwards, while the second renderer still points
    // to the original.
    Material* instance = first->material();
    instance->color = Color::red();

    EXPECT_NE(instance, &shared);
    EXPECT_EQ(instance->name, "Brick (Instance)");
    EXPECT_EQ(first->material(), instance); // made once
    EXPECT_EQ(first->sharedMaterial(), instance);
    EXPECT_EQ(shared.color, Color::white());
    EXPECT_EQ(second->sharedMaterial(), &shared);
}

TEST_F(ModelTest, MaterialPropertiesAndRenderQueue) {
    Material ghost("Custom/GhostTransparent");
    EXPECT_TRUE(ghost.isTransparent());
    EXPECT_EQ(Material("Standard").renderQueue(), RenderQueue::Geometry);
    // The shader stays the same and only the queue changes, so transparency is decided by the
    // queue.
    ghost.SetRenderQueue(2500);
    EXPECT_FALSE(ghost.isTransparent());

    // Setting "_Color" by name must write the same value that the color field holds.
    ghost.SetColor("_Color", Color::blue());
    ghost.SetColor("_EmissionColor", Color::green());
    ghost.SetFloat("_Glossiness", 0.5f);
    Texture2D texture(2, 2);
    ghost.SetMainTexture(&texture);
    EXPECT_EQ(ghost.color, Color::blue());
    EXPECT_EQ(ghost.GetColor("_EmissionColor"), Color::green());
    EXPECT_EQ(ghost.GetFloat("_Glossiness"), 0.5f);
    // A missing property reads as 0, so only HasProperty can tell it from a stored zero.
    EXPECT_EQ(ghost.GetFloat("_Missing"), 0.0f);
    EXPECT_TRUE(ghost.HasProperty("_Glossiness"));
    EXPECT_FALSE(ghost.HasProperty("_Missing"));
    EXPECT_EQ(ghost.mainTexture(), &texture);
}

TEST_F(ModelTest, MeshRejectsBadTrianglesAndComputesNormalsAndBounds) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));    // index out of range
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));       // not whole triangles
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 1)); // no such sub-mesh
    // Taken after the rejected calls, so the rise checked below comes from the accepted one.
    const auto version = mesh.version();
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
    EXPECT_GT(mesh.version(), version);
    // For this winding, the edges (0, 1, 0) and (1, 0, 0) have the cross product (0, 0, -1).
    mesh.RecalculateNormals();
    // Clockwise seen from -z: the face looks towards -z.
    for (const Vector3& normal : mesh.normals()) ExpectNear(normal, {0, 0, -1});
    ExpectNear(mesh.bounds().min(), {0, 0, 0});
    ExpectNear(mesh.bounds().max(), {1, 1, 0});
    EXPECT_EQ(mesh.triangleCount(), 1);
}

TEST_F(ModelTest, PerspectiveCameraMapsWorldToScreenAndBack) {
    // The camera sits at z = -10, so a point at z = 5 is 15 away, and that distance becomes the
    // screen point's z.
    Camera* camera = MakeCamera("Main", {0, 0, -10});
    // A point straight ahead lands in the screen's centre at its distance.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 5}), {100, 50, 15});
    // The top edge of the view at distance 10 is tan(30 deg) * 10 up.
    const float top = std::tan(glm::radians(30.0f)) * 10.0f;
    // Half of the 60 degree view reaches exactly this high, so the point lands on the top row
    // edge, y = 100.
    ExpectNear(camera->WorldToScreenPoint({0, top, 0}), {100, 100, 10});
    const Vector3 world(1.5f, -2.0f, 3.0f);
    // The way back needs the distance kept in z; x and y alone would only fix a ray.
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);

    const Ray ray = camera->ScreenPointToRay({100, 50});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(ModelTest, OrthographicCameraWithViewportAndRotation) {
    Camera* camera = MakeCamera("Side", {10, 0, 0});
    camera->orthographic = true;
    // The size is half the height of the view: 2 units fill 50 pixels. A point 1 up lands at 50 +
    // 25 = 75, and 1 to the right at 150 + 25 = 175, as the viewport's centre is at x = 150.
    camera->orthographicSize = 2.0f;
    camera->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);      // right half: 100x100 pixels
    camera->transform()->SetEulerAngles({0, -90, 0}); // looks along -x
    ExpectNear(camera->transform()->forward(), {-1, 0, 0});
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    // World +z is the camera's right when it looks along -x.
    ExpectNear(camera->WorldToScreenPoint({0, 1, 1}), {175, 75, 10});
}

TEST_F(ModelTest, CameraTargetSizeFollowsTheRenderTexture) {
    Camera* camera = MakeCamera("RT", {0, 0, 0});
    RenderTexture target(64, 32);
    // The texture's size now replaces the screen's, and the aspect becomes 64 / 32 = 2.
    camera->targetTexture = &target;
    EXPECT_EQ(camera->targetSize(), Vector2Int(64, 32));
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST_F(ModelTest, MainCameraAndDrawingOrder) {
    Camera* late = MakeCamera("Late", {0, 0, 0}, 5.0f);
    Camera* early = MakeCamera("Early", {0, 0, 0}, -1.0f);
    // Its depth would put it first, so its absence from the list below is due to its type and not
    // to its order.
    Camera* overlay = MakeCamera("Overlay", {0, 0, 0}, -5.0f);
    overlay->renderType = CameraRenderType::Overlay;
    EXPECT_EQ(Camera::main(), nullptr);
    late->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), late);

    EXPECT_EQ(Camera::BaseCamerasInOrder(), (std::vector<Camera*>{early, late}));
    early->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::BaseCamerasInOrder(), (std::vector<Camera*>{late}));
    // A destroyed camera must leave both the list and the main camera lookup, or callers would get
    // a pointer to a dead object.
    Object::DestroyImmediate(late->gameObject());
    EXPECT_TRUE(Camera::BaseCamerasInOrder().empty());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(ModelTest, LightsListEnabledOnes) {
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Point;
    // A point light is listed next to the sun, so the type does not filter; only enabled lights
    // count.
    EXPECT_EQ(Light::allLights(), (std::vector<Light*>{sun, lamp}));
    sun->SetEnabled(false);
    EXPECT_EQ(Light::allLights(), (std::vector<Light*>{lamp}));
}

} // namespace
} // namespace rendertest
