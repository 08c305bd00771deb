/*
 * Runs several visual components in a stepped test engine and reads back what they leave behind:
 * transforms, recorded GUI draws, camera settings and combined mesh data. A test builds its
 * objects, attaches the component, sets its fields and then steps, because the components do their
 * work in the engine's start-up and frame calls. The camera helper places a camera and by default
 * tags it as the main one, which is how the components find it when none is given. Comparisons
 * allow a small tolerance where rotations are involved.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GUI.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Input.h"
#include "game/core/effects/Billboard.h"
#include "game/core/effects/CombineMeshs.h"
#include "game/core/effects/FingerPointer.h"
#include "game/core/effects/RenderReplacementShaderToTexture.h"
#include "game/core/effects/SwingBone.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

using engine::GameObject;
using engine::Vector3;

// Gives the size of the whole rotation without its axis, which is enough here because the swing
// tests turn about z alone.
float AngleDegrees(const engine::Quaternion& rotation) { return glm::degrees(glm::angle(rotation)); }

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class VisualEffectsTest : public ::testing::Test {
protected:
    engine::Camera* MakeCamera(const std::string& name, Vector3 position, Vector3 lookAt, bool main = true) {
        GameObject* object = GameObject::Create(name);
        // An untagged camera can't be picked up as the main one, so a test can tell an explicit
        // choice from the fallback.
        if (main) object->tag = "MainCamera";
        object->transform()->SetPosition(position);
        object->transform()->LookAt(lookAt);
        return object->AddComponent<engine::Camera>();
    }
    engine::testing::TestEngine engine;
};

// ---- SwingBone ----

struct SwingCase {
    float drag;
    float angleAfterTurn; // bone's world rotation after its holder turned by 90 degrees
};

class SwingBoneLagTest : public VisualEffectsTest, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(SwingBoneLagTest, CarriedBoneLagsLessWithLargerDragAndHoldsStillOnceItStops) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* boneObject = GameObject::Create("Bone", holder->transform());
    // The offset from the holder's pivot matters: turning the holder then carries the bone along
    // an arc, which is what makes it lag.
    boneObject->transform()->SetLocalPosition(Vector3(0, 1, 0));
    boneObject->AddComponent<SwingBone>()->drag = GetParam().drag;
    // Lets the bone start and take in its resting pose before the holder turns.
    engine.Step(1, 0.1f);
    holder->transform()->SetRotation(engine::QuaternionUtil::Euler(0, 0, 90));
    engine.Step(1, 0.1f);
    EXPECT_NEAR(AngleDegrees(boneObject->transform()->rotation()), GetParam().angleAfterTurn, 0.1f);
    engine.Step(3, 0.1f); // not moved since: no further lag
    EXPECT_NEAR(AngleDegrees(boneObject->transform()->rotation()), GetParam().angleAfterTurn, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Drags, SwingBoneLagTest,
                         ::testing::Values(SwingCase{0.0f, 0.0f}, SwingCase{5.0f, 45.0f}, SwingCase{10.0f, 90.0f},
                                           SwingCase{50.0f, 90.0f}));

TEST_F(VisualEffectsTest, SwingBoneOnItsParentsPivotTurnsWithoutLag) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition(Vector3(0, 5, 0));
    holder->transform()->SetRotation(engine::QuaternionUtil::Euler(0, 0, 30));
    GameObject* boneObject = GameObject::Create("Bone", holder->transform());
    // The bone sits exactly on its parent's pivot, so the direction between them has no length.
    // Normalising such a vector gives NaN, which would spoil the rotation for good.
    boneObject->AddComponent<SwingBone>();
    engine.Step(2, 0.1f);
    // Moves and turns the holder together; the bone must end at the full 60 degrees, with no part
    // of the turn held back.
    holder->transform()->SetPositionAndRotation(Vector3(1, 5, 0), engine::QuaternionUtil::Euler(0, 0, 60));
    engine.Step(1, 0.1f);
    const engine::Quaternion rotation = boneObject->transform()->rotation();
    ASSERT_FALSE(glm::any(glm::isnan(glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w))));
    EXPECT_NEAR(AngleDegrees(rotation), 60.0f, 0.1f);
}

TEST_F(VisualEffectsTest, SwingBoneChainCoversTheHierarchyAndTheRootPassesItsDrags) {
    GameObject* root = GameObject::Create("Root");
    auto* rootBone = root->AddComponent<SwingBone>();
    rootBone->drag = 7.0f;
    rootBone->angelDrag = 8.0f;
    GameObject* configured = GameObject::Create("Configured", root->transform());
    auto* configuredBone = configured->AddComponent<SwingBone>();
    configuredBone->drag = 3.0f;
    // Neither this object nor the leaf gets a SwingBone here. Both are expected to have one after
    // stepping, because the chain extends itself down the hierarchy.
    GameObject* plain = GameObject::Create("Plain", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", configured->transform());
    engine.Step(2, 0.1f);
    auto* plainBone = plain->GetComponent<SwingBone>();
    auto* leafBone = leaf->GetComponent<SwingBone>();
    ASSERT_NE(plainBone, nullptr);
    ASSERT_NE(leafBone, nullptr);
    EXPECT_TRUE(rootBone->isRoot);
    EXPECT_FALSE(configuredBone->isRoot);
    EXPECT_FALSE(plainBone->isRoot);
    EXPECT_FALSE(leafBone->isRoot);
    // The root lists its two direct children only; the leaf belongs to the configured bone.
    ASSERT_EQ(rootBone->childBones().size(), 2u);
    EXPECT_EQ(configuredBone->childBones().front().get(), leafBone);
    // The root's drag of 7 replaces the 3 set on this bone.
    EXPECT_FLOAT_EQ(configuredBone->drag, 7.0f);
    // The leaf is two levels down, so the value has to be passed along the chain and not just to
    // direct children.
    EXPECT_FLOAT_EQ(leafBone->angelDrag, 8.0f);
}

TEST_F(VisualEffectsTest, SwingBoneChildKeepsItsDragsWithoutAffectChild) {
    GameObject* root = GameObject::Create("Root");
    auto* rootBone = root->AddComponent<SwingBone>();
    rootBone->drag = 7.0f;
    // With this off, the child's own drag of 3 must survive the set-up that would otherwise
    // replace it with 7.
    rootBone->affectChild = false;
    auto* childBone = GameObject::Create("Child", root->transform())->AddComponent<SwingBone>();
    childBone->drag = 3.0f;
    engine.Step(2, 0.1f);
    EXPECT_FLOAT_EQ(childBone->drag, 3.0f);
}

// ---- Billboard ----

TEST_F(VisualEffectsTest, BillboardFacesLikeTheCameraOrStaysUprightWithLockedY) {
    // The camera looks down at 45 degrees, so the free and the locked billboard must come out
    // different. The free one copies the camera's tilt; the locked one drops the vertical part of
    // the view direction, which leaves (0, 0, 1).
    engine::Camera* camera = MakeCamera("Main", Vector3(0, 10, -10), Vector3(0, 0, 0));
    GameObject* free = GameObject::Create("Free");
    free->AddComponent<Billboard>();
    GameObject* upright = GameObject::Create("Upright");
    upright->AddComponent<Billboard>()->LockYAxis = true;
    engine.Step(1);
    ExpectNear(free->transform()->forward(), camera->transform()->forward());
    ExpectNear(free->transform()->up(), camera->transform()->up());
    ExpectNear(upright->transform()->up(), Vector3(0, 1, 0));
    ExpectNear(upright->transform()->forward(), Vector3(0, 0, 1));
}

TEST_F(VisualEffectsTest, BillboardPrefersItsOverrideCameraAndNeedsSomeCamera) {
    GameObject* object = GameObject::Create("Sign");
    auto* billboard = object->AddComponent<Billboard>();
    object->transform()->SetRotation(engine::QuaternionUtil::Euler(0, 30, 0));
    // No camera exists yet, so the billboard must leave its rotation of 30 degrees alone and not
    // fail.
    engine.Step(1);
    ExpectNear(object->transform()->forward(), engine::QuaternionUtil::Euler(0, 30, 0) * Vector3(0, 0, 1));
    MakeCamera("Main", Vector3(0, 0, -10), Vector3(0, 0, 0));
    engine::Camera* side = MakeCamera("Side", Vector3(10, 0, 0), Vector3(0, 0, 0), false);
    // Seen from x = 10, the side camera looks along (-1, 0, 0), while the main camera would give
    // (0, 0, 1). The result shows which one was used.
    billboard->OverrideTargetCamera = side;
    engine.Step(1);
    ExpectNear(object->transform()->forward(), Vector3(-1, 0, 0));
}

// ---- FingerPointer ----

TEST_F(VisualEffectsTest, FingerPointerFollowsTheFirstTouchAndDrawsItsTextureFromThere) {
    engine::Screen::SetResolution(1080, 1920, false);
    engine::Camera* camera = MakeCamera("Main", Vector3(0, 0, -10), Vector3(0, 0, 0));
    // At depth 0 a perspective camera maps the whole screen to its own position. An orthographic
    // one gives a distinct world point for each touch, so following can be seen.
    camera->orthographic = true;
    engine::Texture2D texture(4, 4);
    GameObject* object = GameObject::Create("Finger");
    auto* pointer = object->AddComponent<FingerPointer>();
    pointer->pointerTexture = &texture;
    pointer->size = 120.0f;
    engine::Input::PointerDown(0, engine::Vector2(300, 500));
    engine.Step(1);
    ExpectNear(object->transform()->position(), camera->ScreenToWorldPoint(Vector3(300, 500, 0)));
    ASSERT_EQ(engine::GUI::drawn().size(), 1u);
    const engine::GUI::TextureDraw& draw = engine::GUI::drawn().front();
    EXPECT_EQ(draw.image.get(), &texture);
    EXPECT_FLOAT_EQ(draw.position.x, 300.0f);
    // Touch positions count y from the bottom and GUI rectangles from the top, so 1920 - 500 =
    // 1420. The rectangle's corner, not its centre, is at the touch point.
    EXPECT_FLOAT_EQ(draw.position.y, 1420.0f);
    EXPECT_FLOAT_EQ(draw.position.width, 120.0f);
    EXPECT_FLOAT_EQ(draw.position.height, 120.0f);
    engine::Input::PointerUp(0, engine::Vector2(300, 500));
    engine.Step(1);
    // Read after the frame in which the finger lifts, as the touch may still be reported there.
    // From then on the pointer has to stay where it is.
    const Vector3 resting = object->transform()->position();
    engine.Step(1);
    ExpectNear(object->transform()->position(), resting);
    pointer->SetEnabled(false);
    engine.Step(1);
    // The draw list covers the latest frame only, so a disabled pointer leaves it empty although
    // earlier frames drew.
    EXPECT_TRUE(engine::GUI::drawn().empty());
}

// ---- RenderReplacementShaderToTexture ----

TEST_F(VisualEffectsTest, ReplacementPassGetsAChildCameraDrawingIntoTheGlobalTexture) {
    engine::Screen::SetResolution(640, 480, false);
    engine::Camera* own = MakeCamera("Main", Vector3(0, 0, -10), Vector3(0, 0, 0));
    own->fieldOfView = 40.0f;
    own->depth = 2.0f;
    own->cullingMask = 1 << 3;
    // An existing child of the camera, which the component is expected to remove before it adds
    // its own. The Ref shows whether it is gone without touching a dead object.
    GameObject* stale = GameObject::Create("Old", own->transform());
    engine::Ref<GameObject> staleRef = stale;
    auto* pass = own->gameObject()->AddComponent<RenderReplacementShaderToTexture>();
    pass->replacementShader = "Hidden/Outline";
    pass->filterMode = engine::FilterMode::Point;
    engine.Step(1);
    EXPECT_FALSE(staleRef);
    ASSERT_EQ(own->transform()->childCount(), 1);
    engine::Camera* extra = pass->replacementCamera();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->gameObject()->name, "Camera_RenderTexture");
    EXPECT_EQ(extra->transform()->parent(), own->transform());
    engine::RenderTexture* target = pass->renderTarget();
    ASSERT_NE(target, nullptr);
    // The target takes the screen size set above.
    EXPECT_EQ(target->width(), 640);
    EXPECT_EQ(target->height(), 480);
    EXPECT_EQ(target->depth(), 24);
    EXPECT_EQ(target->filterMode, engine::FilterMode::Point);
    // Other shaders find the result under this global name, so it must be the same texture that
    // the extra camera draws into.
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_RenderTexture"), target);
    EXPECT_EQ(extra->targetTexture.get(), target);
    EXPECT_EQ(extra->replacementShader, "Hidden/Outline");
    EXPECT_EQ(extra->replacementTag, "RenderType");
    // One below the 2 of the camera it was made from. Field of view and culling mask are carried
    // over unchanged.
    EXPECT_FLOAT_EQ(extra->depth, 1.0f);
    EXPECT_FLOAT_EQ(extra->fieldOfView, 40.0f);
    EXPECT_EQ(extra->cullingMask, 1 << 3);
    EXPECT_EQ(extra->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(extra->backgroundColor, engine::Color(0, 0, 0, 1));
    // The replacement shader goes on the extra camera only; the original one keeps drawing with
    // the normal materials.
    EXPECT_TRUE(own->replacementShader.empty());
}

// ---- CombineMeshs ----

std::shared_ptr<engine::Mesh> Quad() {
    // Two triangles over four vertices. Vertices 0 and 3 are opposite corners in both position and
    // UV, so the mean of their UVs is the centre of the quad. The caller has to keep the returned
    // pointer, because mesh filters are given the raw one.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    return mesh;
}

TEST_F(VisualEffectsTest, CombineMeshsMergesChildrenIntoOneAtlasedMesh) {
    GameObject* group = GameObject::Create("Group");
    // Moves the group away from the origin, so vertices left in world space would show up as an x
    // of 11 instead of 1.
    group->transform()->SetPosition(Vector3(10, 0, 0));
    auto mesh = Quad();
    // The sizes differ so that the atlas can't get by with equal cells.
    engine::Texture2D red(4, 4), blue(8, 8);
    red.Fill(engine::Color(1, 0, 0, 1));
    blue.Fill(engine::Color(0, 0, 1, 1));
    engine::Material redMaterial("Unlit/Texture"), blueMaterial("Standard");
    redMaterial.SetMainTexture(&red);
    redMaterial.SetFloat("_Glow", 0.5f);
    blueMaterial.SetMainTexture(&blue);
    std::vector<GameObject*> parts;
    for (auto [name, offset, material] :
         {std::tuple{"A", Vector3(1, 0, 0), &redMaterial}, std::tuple{"B", Vector3(0, 2, 0), &blueMaterial}}) {
        GameObject* part = GameObject::Create(name, group->transform());
        part->transform()->SetLocalPosition(offset);
        // Both parts use one mesh, so remapping UVs in place would damage it for the other part
        // and for later users.
        part->AddComponent<engine::MeshFilter>()->sharedMesh = mesh.get();
        part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        parts.push_back(part);
    }
    auto* combine = group->AddComponent<CombineMeshs>();
    engine.Step(1);

    // The originals are switched off, or they would be drawn on top of the combined mesh.
    for (GameObject* part : parts) EXPECT_FALSE(part->activeSelf());
    auto* filter = group->GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    engine::Mesh* combined = filter->sharedMesh.get();
    ASSERT_EQ(combined, combine->combinedMesh());
    EXPECT_EQ(combined->vertexCount(), 8);
    EXPECT_EQ(combined->subMeshCount(), 1);
    // The second quad's indices are shifted by the four vertices of the first: 0, 2, 1 becomes 4,
    // 6, 5.
    EXPECT_EQ(combined->triangles(), (std::vector<std::uint32_t>{0, 2, 1, 2, 3, 1, 4, 6, 5, 6, 7, 5}));
    ExpectNear(combined->vertices()[0], Vector3(1, 0, 0));
    // The far corner of the second quad, (1, 1, 0), plus its offset of (0, 2, 0).
    ExpectNear(combined->vertices()[7], Vector3(1, 3, 0));
    EXPECT_EQ(mesh->uv()[3], engine::Vector2(1, 1)); // the shared mesh is left as it was

    engine::Material* material = group->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    ASSERT_EQ(material, combine->combinedMaterial());
    // Shader and properties come from the first child's material; the second child's "Standard" is
    // not used.
    EXPECT_EQ(material->shader, "Unlit/Texture");
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 0.5f);
    engine::Texture2D* atlas = material->mainTexture();
    ASSERT_EQ(atlas, combine->atlas());
    // Turns a UV into a pixel by scaling with the atlas size and cutting off the fraction.
    auto colourAt = [&](const engine::Vector2& uv) {
        return atlas->GetPixel(static_cast<int>(uv.x * atlas->width()), static_cast<int>(uv.y * atlas->height()));
    };
    const auto& uv = combined->uv();
    // Samples the middle of each quad's area, far from the padding, so a wrong UV range shows up
    // as a wrong colour.
    EXPECT_EQ(colourAt((uv[0] + uv[3]) * 0.5f), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(colourAt((uv[4] + uv[7]) * 0.5f), engine::Color(0, 0, 1, 1));
    // uv[1] is the red area's right edge and uv[4] the blue area's left edge. The gap must be at
    // least 10 pixels, with a little slack for float rounding.
    EXPECT_GE(uv[4].x - uv[1].x, 10.0f / atlas->width() - 1e-6f); // padding between the two textures
}

} // namespace
