/*
 * Checks how mesh effects change the vertices built for a UI image, by inspecting the mesh itself
 * without drawing a frame. The fixture lays out one image on a canvas, and each test adds effects
 * and calls Mesh(), which builds anew, so changes made between two calls show up in the second.
 * Effects work in the image's local space; the rect's rotation and position are applied
 * afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/UiMesher.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VertexHelper.h"

namespace {

using namespace engine;

// Moves every vertex by `by` and scales x by `scale`, writing a normal (1, 0, 0).
class Nudge : public ui::BaseMeshEffect {
public:
    Vector2 by{0.0f};
    float scale = 1.0f;
    // The stream holds three vertices per triangle, so a corner shared by two triangles comes
    // twice and both copies get the same change. The offset is added before scaling, which makes
    // the order of two Nudges visible in the result.
    void ModifyMesh(ui::VertexHelper& mesh) override {
        std::vector<ui::UIVertex> verts;
        mesh.GetUIVertexStream(verts);
        for (ui::UIVertex& v : verts) {
            v.position.x = (v.position.x + by.x) * scale;
            v.position.y += by.y;
            v.normal = {1.0f, 0.0f, 0.0f};
            v.uv1 = {0.25f, 0.5f, 0.0f, 0.0f};
        }
        mesh.SetUIVertexTriangleStream(verts);
    }
};

class MeshModifierTest : public ::testing::Test {
protected:
    // The image is 20 by 10 around (100, 100), so it spans x 90 to 110 and y 95 to 105; the
    // expected positions below start from these edges.
    MeshModifierTest() {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        canvas = root->AddComponent<ui::Canvas>();
        GameObject* object = GameObject::Create("Image", root->transform());
        rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetAnchoredPosition({100, 100});
        rect->SetSizeDelta({20, 10});
        image = object->AddComponent<ui::Image>();
        Screen::SetResolution(200, 200, false);
        // Comes last so that layout sees the final resolution and rect.
        ui::UISystem::UpdateLayout();
    }
    gl::UiMesh Mesh() {
        gl::UiMesh mesh;
        mesher.Build(*image, mesh);
        return mesh;
    }
    static float MinX(const gl::UiMesh& mesh) {
        // Starts above any real position; an empty mesh returns 1e9 and fails the comparison.
        float x = 1e9f;
        for (const auto& v : mesh.vertices) x = std::min(x, v.position.x);
        return x;
    }

    // Declared first so the engine exists before the constructor body creates objects. `atlas`
    // likewise has to precede `mesher`, which is built from it.
    engine::testing::TestEngine harness;
    gl::GlyphAtlas atlas;
    gl::UiMesher mesher{atlas};
    ui::Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    ui::Image* image = nullptr;
};

TEST_F(MeshModifierTest, ModifiersRewriteTheLocalMeshInComponentOrder) {
    EXPECT_FLOAT_EQ(MinX(Mesh()), 90.0f);
    auto* first = image->gameObject()->AddComponent<Nudge>();
    first->by = {10.0f, 0.0f};
    auto* second = image->gameObject()->AddComponent<Nudge>();
    second->scale = 2.0f;
    // Local x -10 moves to 0 and doubles to 0; then the rect's place adds 100.
    EXPECT_FLOAT_EQ(MinX(Mesh()), 100.0f);
    first->scale = 2.0f;
    second->scale = 1.0f;
    second->by = {10.0f, 0.0f};
    // The first gives (-10 + 10) * 2 = 0, the second adds 10, the rect adds 100. In reverse order
    // it would be 120.
    EXPECT_FLOAT_EQ(MinX(Mesh()), 110.0f);
}

TEST_F(MeshModifierTest, ExtraChannelsReachTheMeshOnlyWhenTheCanvasAsksTurnedWithTheGraphic) {
    // With its defaults Nudge leaves positions alone and only writes the normal and uv1.
    image->gameObject()->AddComponent<Nudge>();
    EXPECT_TRUE(Mesh().extras.empty());
    canvas->additionalShaderChannels =
        ui::AdditionalCanvasShaderChannels::TexCoord1 | ui::AdditionalCanvasShaderChannels::Normal;
    // A quarter turn about z takes the normal (1, 0, 0) to (0, 1, 0); the checks allow for float
    // rounding.
    rect->SetLocalRotation(Quaternion(glm::radians(Vector3(0.0f, 0.0f, 90.0f))));
    const gl::UiMesh mesh = Mesh();
    ASSERT_EQ(mesh.extras.size(), mesh.vertices.size());
    EXPECT_NEAR(mesh.extras[0].normal.x, 0.0f, 1e-5f);
    EXPECT_NEAR(mesh.extras[0].normal.y, 1.0f, 1e-5f);
    EXPECT_EQ(mesh.extras[0].uv1, Vector2(0.25f, 0.5f));
    EXPECT_EQ(mesh.extras[0].tangent, Vector4(0.0f)); // not asked for
}

TEST_F(MeshModifierTest, ShadowDrawsAMovedCopyInItsColourUnderTheGraphic) {
    image->color = Color(1, 1, 1, 0.5f);
    auto* shadow = image->gameObject()->AddComponent<ui::Shadow>();
    shadow->effectColor = Color(0, 0, 0, 1);
    shadow->effectDistance = {3.0f, -2.0f};
    const gl::UiMesh mesh = Mesh();
    // Six vertices for the shadow, then six for the image; the earlier ones lie underneath.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    // The image's lower-left corner (90, 95) moved by (3, -2).
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 93.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, 93.0f);
    // The shadow colour is opaque, so the image's own alpha is what remains in both copies.
    const unsigned char alpha = Color32::From(image->color).a;
    EXPECT_EQ(mesh.vertices[0].color, (Color32{0, 0, 0, alpha}));
    EXPECT_FLOAT_EQ(mesh.vertices[6].position.x, 90.0f);
    EXPECT_EQ(mesh.vertices[6].color, (Color32{255, 255, 255, alpha}));
    shadow->SetEnabled(false);
    EXPECT_EQ(Mesh().vertices.size(), 6u);
}

} // namespace
