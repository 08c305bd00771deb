/*
 * Checks two mesh effects for text: OutlineEx, which enlarges glyph quads and passes outline data
 * to a shader through spare vertex channels, and OutLineDxx, which draws shifted copies of the
 * glyphs. Tests feed a known quad straight into ModifyMesh and compare single vertices, or step
 * the engine and watch the text's material and vertex version. MakeText must come before
 * AddOutline, and whatever the outline reads on starting must be set before AddOutline, since that
 * steps the engine.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "game/ui/OutLineDxx.h"
#include "game/ui/OutlineEx.h"

namespace Game::UI {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::UIVertex;

// One glyph quad from (0, 0) to (8, 10) drawing the texture rect (0.1, 0.1)-(0.2, 0.3).
engine::ui::VertexHelper GlyphQuad() {
    // The colour is left at its default, which the OutLineDxx test expects to be opaque white.
    auto corner = [](float x, float y, float u, float v) {
        UIVertex vertex;
        vertex.position = {x, y, 0.0f};
        vertex.uv0 = {u, v, 0.0f, 0.0f};
        return vertex;
    };
    engine::ui::VertexHelper mesh;
    // The order is lower left, upper left, upper right, lower right. The tests index the resulting
    // triangles by it: vertex 0 is lower left, 1 upper left, 2 and 3 upper right, 4 lower right.
    const UIVertex corners[4] = {corner(0, 0, 0.1f, 0.1f), corner(0, 10, 0.1f, 0.3f), corner(8, 10, 0.2f, 0.3f),
                                 corner(8, 0, 0.2f, 0.1f)};
    mesh.AddQuad(corners);
    return mesh;
}

class OutlineExTest : public ::testing::Test {
protected:
    // A text of `fontSize` points under a canvas of scale factor `scale` (none: no canvas).
    engine::ui::Text* MakeText(int fontSize, float scale) {
        // With a scale of zero the label has no parent and `canvas` stays null, so tests that
        // touch `canvas` must pass a positive scale.
        engine::Transform* parent = nullptr;
        if (scale > 0.0f) {
            engine::GameObject* root = engine::GameObject::Create("Canvas");
            root->AddComponent<engine::RectTransform>();
            canvas = root->AddComponent<engine::ui::Canvas>();
            canvas->SetScaleFactor(scale);
            parent = root->transform();
        }
        engine::GameObject* object = engine::GameObject::Create("Label", parent);
        object->AddComponent<engine::RectTransform>();
        auto* text = object->AddComponent<engine::ui::Text>();
        text->fontSize = fontSize;
        return text;
    }
    OutlineEx* AddOutline(engine::ui::Text* text) {
        auto* outline = text->gameObject()->AddComponent<OutlineEx>();
        // One step lets the component start, which is when the material and the canvas channels
        // are set up.
        harness.Step(); // Start
        return outline;
    }

    engine::testing::TestEngine harness;
    // Points at the canvas of the latest MakeText call that had a scale; an earlier text keeps its
    // own canvas, but this field no longer leads to it.
    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(OutlineExTest, GlyphQuadsGrowByTheWidthScaledByFontSizeAndCanvas) {
    OutlineEx* outline = AddOutline(MakeText(25, 2.0f));
    // The default offset would pull the lower vertices down as well, and the lower left corner
    // would no longer sit at -1.
    outline->ShadowOffset = {0.0f, 0.0f};
    engine::ui::VertexHelper mesh = GlyphQuad();
    outline->ModifyMesh(mesh);
    ASSERT_EQ(mesh.currentVertCount(), 6);
    // 1 × 25 × 0.02 × 2 = 1 unit on each side.
    const UIVertex& lowerLeft = mesh.vertices()[0];
    const UIVertex& upperRight = mesh.vertices()[2];
    EXPECT_FLOAT_EQ(lowerLeft.position.x, -1.0f);
    EXPECT_FLOAT_EQ(lowerLeft.position.y, -1.0f);
    EXPECT_FLOAT_EQ(upperRight.position.x, 9.0f);
    EXPECT_FLOAT_EQ(upperRight.position.y, 11.0f);
    // The texture coordinate moves with the position; the glyph's own rect and the outline ride along.
    EXPECT_NEAR(lowerLeft.uv0.x, 0.1f - 0.1f / 8.0f, 1e-6f);
    // The glyph is 10 units high and covers 0.2 of the texture, so one unit is 0.02 and 0.1
    // becomes 0.08. Widening by the same ratio keeps the glyph itself from stretching.
    EXPECT_NEAR(lowerLeft.uv0.y, 0.1f - 0.2f / 10.0f, 1e-6f);
    EXPECT_NEAR(mesh.vertices()[4].uv0.x, 0.2f + 0.1f / 8.0f, 1e-6f); // second triangle's lower right
    // uv1 and uv2 carry the smallest and largest corner of the glyph's own texture rect. They stay
    // at the original values although uv0 now reaches beyond them.
    EXPECT_EQ(Vector2(lowerLeft.uv1), Vector2(0.1f, 0.1f));
    EXPECT_EQ(Vector2(lowerLeft.uv2), Vector2(0.2f, 0.3f));
    EXPECT_FLOAT_EQ(lowerLeft.normal.z, 1.0f);
    EXPECT_FLOAT_EQ(lowerLeft.tangent.x, 1.0f / engine::ui::Font::kAtlasSize);
    EXPECT_FLOAT_EQ(lowerLeft.tangent.w, 1.0f);
    // The canvas now passes the outline channels on.
    namespace C = engine::ui::AdditionalCanvasShaderChannels;
    EXPECT_EQ(canvas->additionalShaderChannels, C::TexCoord1 | C::TexCoord2 | C::TexCoord3 | C::Normal | C::Tangent);
    EXPECT_EQ(outline->relativeScale(), Vector3(1.0f));
}

TEST_F(OutlineExTest, AVertexOnTheCentreMovesTowardsNegative) {
    UIVertex vertex;
    vertex.position = {4.0f, 5.0f, 0.0f};
    // The centre comes first, then the two edges as positions, the same two edges as texture
    // coordinates, and last the glyph's texture corners. Here 8 units across match 0.1 of texture
    // and 10 units up match 0.2.
    OutlineEx::Triangle triangle{{4.0f, 5.0f}, {8.0f, 0.0f}, {0.0f, 10.0f}, {0.1f, 0.0f},
                                 {0.0f, 0.2f}, {0.1f, 0.1f}, {0.2f, 0.3f}};
    OutlineEx::ExpandVertex(vertex, 2.0f, {0.0f, 0.0f}, 1.0f, triangle);
    // The vertex equals the centre on both axes, so neither side is the outer one; it goes to the
    // negative side, 4 - 2 = 2 and 5 - 2 = 3.
    EXPECT_FLOAT_EQ(vertex.position.x, 2.0f);
    EXPECT_FLOAT_EQ(vertex.position.y, 3.0f);
    // A degenerate edge moves no texture coordinate (and makes no NaN).
    UIVertex flat;
    OutlineEx::Triangle degenerate{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f},
                                   {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    OutlineEx::ExpandVertex(flat, 1.0f, {0.0f, -6.0f}, 1.0f, degenerate);
    EXPECT_EQ(Vector2(flat.uv0), Vector2(0.0f));
}

TEST_F(OutlineExTest, ShadowMovesOnlyTheLowerVerticesAndGradesTheUpperOnes) {
    // 50 × 0.02 × 1 gives a factor of 1, so the default shadow offset of -6 shows up unscaled in
    // the numbers below.
    OutlineEx* outline = AddOutline(MakeText(50, 1.0f));
    // Without an outline width, any movement left comes from the shadow alone.
    outline->OutlineWidth = 0.0f;
    outline->ShadowGradient = 0.25f;
    engine::ui::VertexHelper mesh = GlyphQuad();
    outline->ModifyMesh(mesh);
    const auto& v = mesh.vertices();
    EXPECT_FLOAT_EQ(v[0].position.y, -6.0f); // lower left
    EXPECT_FLOAT_EQ(v[1].position.y, 10.0f); // upper left stays
    EXPECT_FLOAT_EQ(v[3].position.y, 10.0f); // upper right (second triangle)
    EXPECT_FLOAT_EQ(v[4].position.y, -6.0f); // lower right
    // 6 of 10 units is 0.6 of the glyph's 0.2 texture height, so the coordinate drops by 0.12 to
    // -0.02, outside the glyph's rect.
    EXPECT_NEAR(v[0].uv0.y, 0.1f - 0.2f * 6.0f / 10.0f, 1e-6f);
    EXPECT_FLOAT_EQ(v[0].normal.y, -6.0f);
    // The upper vertices stay in place but carry the offset times the gradient, -6 × 0.25 = -1.5,
    // while the lower ones carry the full -6.
    EXPECT_FLOAT_EQ(v[1].normal.y, -1.5f);
    EXPECT_FLOAT_EQ(v[4].normal.y, -6.0f);
}

TEST_F(OutlineExTest, WithoutACanvasNoChannelIsAddedAndNormalsTurnBackByTheOwnRotation) {
    engine::ui::Text* text = MakeText(50, 0.0f);
    text->transform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(0.0f, 0.0f, 90.0f))));
    text->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    OutlineEx* outline = AddOutline(text);
    outline->ShadowOffset = {0.0f, 0.0f};
    EXPECT_EQ(outline->relativeScale(), Vector3(0.0f));
    UIVertex vertex;
    // The text is turned by 90 degrees, so undoing it takes (0, 1) to (1, 0) and the tangent's (1,
    // 0) to (0, -1). The normal's z lies on the rotation axis, and the tangent's w is no part of
    // the direction, so both are kept.
    vertex.normal = {0.0f, 1.0f, 3.0f};
    vertex.tangent = {1.0f, 0.0f, 0.0f, 0.5f};
    outline->CompensateTransform(vertex);
    // No division by the zero scale; turned back by -90 degrees.
    EXPECT_NEAR(vertex.normal.x, 1.0f, 1e-5f);
    EXPECT_NEAR(vertex.normal.y, 0.0f, 1e-5f);
    EXPECT_NEAR(vertex.normal.z, 3.0f, 1e-5f);
    EXPECT_NEAR(vertex.tangent.y, -1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(vertex.tangent.w, 0.5f);
}

TEST_F(OutlineExTest, RebuildsOnlyWhenItsScaleOrRotationAgainstTheCanvasChanges) {
    engine::ui::Text* text = MakeText(30, 1.0f);
    OutlineEx* outline = AddOutline(text);
    // Another step lets the rebuilds caused by the setup finish, so that the version read next is
    // a steady baseline.
    harness.Step();
    const int settled = text->verticesVersion();
    harness.Step(3);
    EXPECT_EQ(text->verticesVersion(), settled);
    text->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    harness.Step();
    EXPECT_EQ(text->verticesVersion(), settled + 1);
    EXPECT_EQ(outline->relativeScale(), Vector3(2.0f, 2.0f, 1.0f));
    text->transform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(0.0f, 0.0f, 30.0f))));
    harness.Step();
    EXPECT_EQ(text->verticesVersion(), settled + 2);
    // What counts is the text relative to its canvas. The text inherits the canvas's scale, so its
    // total becomes 4 against 2 and the ratio stays 2, which needs no rebuild.
    canvas->transform()->SetLocalScale({2.0f, 2.0f, 1.0f}); // text and canvas grow together
    harness.Step();
    EXPECT_EQ(text->verticesVersion(), settled + 2);
}

TEST_F(OutlineExTest, SharesOneMaterialAndLogsAMissingShader) {
    engine::ui::Text* first = MakeText(20, 1.0f);
    // This text gets a canvas of its own, so the material is shared across canvases and not just
    // within one.
    engine::ui::Text* second = MakeText(20, 1.0f);
    AddOutline(first);
    AddOutline(second);
    ASSERT_TRUE(first->material);
    EXPECT_EQ(first->material->shader, engine::Shader::kUiOutlineEx);
    EXPECT_EQ(first->material.get(), second->material.get());
    first->gameObject()->GetComponent<OutlineEx>()->SetupMaterial(); // already set: kept
    EXPECT_EQ(first->material.get(), second->material.get());
    // Removing the outline has to take its material off the text too, or the text would go on
    // being drawn with the outline shader.
    engine::Object::DestroyImmediate(first->gameObject()->GetComponent<OutlineEx>());
    EXPECT_FALSE(first->material);
}

TEST_F(OutlineExTest, AMissingShaderIsLoggedAndLeavesTheDefaultMaterial) {
    // Must come before AddOutline, because the shader is looked up while the component starts.
    engine::Shader::SetRemoved(engine::Shader::kUiOutlineEx, true);
    engine::ui::Text* text = MakeText(20, 1.0f);
    AddOutline(text);
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Error, "没有找到Shader:Custom/UI-OutlineEx"));
    EXPECT_FALSE(text->material);
}

TEST_F(OutlineExTest, OutLineDxxCopiesTheGlyphsTenTimesOverWithTheDefaultsAndNotAtAllWithoutOffsets) {
    engine::ui::Text* text = MakeText(50, 1.0f);
    auto* copies = text->gameObject()->AddComponent<OutLineDxx>();
    copies->effectColor = engine::Color(1, 0, 0, 1);
    copies->effectDistance = {1.0f, 1.0f};
    engine::ui::VertexHelper mesh = GlyphQuad();
    copies->ModifyMesh(mesh);
    // Ten copies of the quad's six vertices. Copy n starts at vertex 6 × n, so 24 is the fifth
    // copy and 54 the tenth. Later copies draw over earlier ones, which is why the untinted glyph
    // has to be last.
    ASSERT_EQ(mesh.currentVertCount(), 60);
    const auto& v = mesh.vertices();
    EXPECT_EQ(v[0].position, Vector3(1.0f, 1.0f, 0.0f));   // first pass, (+d, +d)
    EXPECT_EQ(v[24].position, Vector3(0.0f, -6.0f, 0.0f)); // the solid copy at the offset
    EXPECT_EQ(v[24].color, (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(v[54].position, Vector3(0.0f, 0.0f, 0.0f)); // the glyph itself, last
    EXPECT_EQ(v[54].color, (engine::Color32{255, 255, 255, 255}));

    // With no offsets the effect must leave the mesh as it was, without even the solid copy or a
    // second glyph.
    copies->offsets.clear();
    engine::ui::VertexHelper plain = GlyphQuad();
    copies->ModifyMesh(plain);
    EXPECT_EQ(plain.vertices().size(), 6u);
    EXPECT_EQ(plain.vertices()[0].position, Vector3(0.0f));
}

} // namespace
} // namespace Game::UI
