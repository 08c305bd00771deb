/*
 * Checks what would be drawn, in which order and into which target, using a backend that records
 * its passes instead of drawing a scene. DrawList::Collect is called directly for culling and
 * sorting, while harness.Step runs a whole frame whose passes are then read from the backend.
 * Clear colours are the one kind of pixel result, checked through ReadPixels and screenshots. The
 * active render texture is static state shared by all of this.
 */
#include "RenderFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <cmath>

namespace rendertest {
namespace {

class NullBackendTest : public RenderFixture {};

// Turns draw items into object names, so that one comparison covers both the contents and the
// order.
std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items) names.push_back(item.renderer->gameObject()->name);
    return names;
}

TEST_F(NullBackendTest, DrawListCullsByLayerAndSortsTransparentFarthestFirst) {
    Camera* camera = MakeCamera("Camera", {0, 0, -10});
    // Clears bit 8 only, which hides the one renderer placed on layer 8.
    camera->cullingMask = ~(1 << 8);
    Material opaque("Standard"), ghost("Transparent");
    MakeRenderer("NearGhost", {0, 0, 0}, &ghost);
    MakeRenderer("FarGhost", {0, 0, 20}, &ghost);
    MakeRenderer("FarSolid", {0, 0, 20}, &opaque);
    MakeRenderer("NearSolid", {0, 0, 1}, &opaque);
    MakeRenderer("Hidden", {0, 0, 1}, &opaque, 8);

    // Solid items come first, nearest first, at distances 11 and 30. Transparent ones follow from
    // the farthest, 30 and then 10, so that each blends over what lies behind it.
    EXPECT_EQ(Names(DrawList::Collect(*camera)),
              (std::vector<std::string>{"NearSolid", "FarSolid", "FarGhost", "NearGhost"}));
}

TEST_F(NullBackendTest, DrawListLeavesOutRenderersOutsideTheView) {
    Camera* camera = MakeCamera("Camera", {0, 0, -10}); // 60 degrees high, looking along +z
    Material opaque("Standard");
    MakeRenderer("Ahead", {0, 0, 0}, &opaque);
    MakeRenderer("Behind", {0, 0, -20}, &opaque);
    // At distance 10 the view is about 5.8 high and 11.5 wide to either side, so x = -30 is far
    // outside.
    MakeRenderer("FarLeft", {-30, 0, 0}, &opaque);
    MakeRenderer("Beyond", {0, 0, 2000}, &opaque);                                           // past the far plane
    // The top edge is at about 5.77 and the quad's centre 0.4 above it; its lower half reaches 0.5
    // down, to 5.67, so a strip is visible. Culling by centre alone would lose it.
    MakeRenderer("EdgeOfView", {-1, std::tan(glm::radians(30.0f)) * 10 + 0.4f, 0}, &opaque); // half a quad inside
    GameObject* label = GameObject::Create("Label"); // text has no extent: never culled
    label->transform()->SetPosition({0, 0, -20});
    label->AddComponent<TextMesh>()->text = "behind";

    EXPECT_EQ(Names(DrawList::Collect(*camera)), (std::vector<std::string>{"Ahead", "EdgeOfView", "Label"}));
}

TEST_F(NullBackendTest, SubMeshesUseTheirMaterialsAndSpritesDrawOnce) {
    Camera* camera = MakeCamera("Camera", {0, 0, -10});
    Material first("Standard"), second("Transparent");
    Mesh twoParts;
    twoParts.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    twoParts.SetSubMeshCount(2);
    twoParts.SetTriangles({0, 1, 2}, 0);
    twoParts.SetTriangles({0, 1, 2}, 1);
    MeshRenderer* renderer = MakeRenderer("Parts", {0, 0, 0}, &first);
    renderer->GetComponent<MeshFilter>()->sharedMesh = &twoParts;
    // Materials match sub-meshes by index, so this second entry serves sub-mesh 1.
    renderer->sharedMaterials.emplace_back(&second);
    GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();

    const auto items = DrawList::Collect(*camera);
    // Two sub-meshes give two items and the sprite gives one.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].renderer->gameObject()->name, "Sprite"); // nearer opaque item first
    EXPECT_EQ(items[1].material, &first);
    EXPECT_EQ(items[1].subMesh, 0);
    EXPECT_EQ(items[2].material, &second);
    EXPECT_EQ(items[2].subMesh, 1);
}

TEST_F(NullBackendTest, FrameRecordsEachCameraPassWithItsStack) {
    Camera* ui = MakeCamera("UiCamera", {0, 0, -5}, 9.0f);
    ui->renderType = CameraRenderType::Overlay;
    ui->cullingMask = 1 << 5;
    Camera* world = MakeCamera("World", {0, 0, -10}, 1.0f);
    // The overlay is drawn because it is in this stack, right after its base; its own depth of 9
    // does not place it.
    world->cameraStack.emplace_back(ui);
    RenderTexture target(8, 8);
    // Depth 0 comes before the world camera's 1, so the mirror's pass is the first.
    Camera* mirror = MakeCamera("Mirror", {0, 0, -10}, 0.0f);
    mirror->targetTexture = &target;
    Material material("Standard");
    MakeRenderer("Brick", {0, 0, 0}, &material);
    MakeRenderer("Badge", {0, 0, 0}, &material, 5);

    harness.Step();

    const auto& passes = backend->lastPasses();
    EXPECT_EQ(backend->framesRendered(), 1);
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes[0].camera.get(), mirror);
    EXPECT_EQ(passes[0].target.get(), &target);
    EXPECT_EQ(passes[1].camera.get(), world);
    // The world camera keeps its default mask and also draws layer 5, so Badge shows up in its
    // pass and again in the overlay's.
    EXPECT_EQ(Names(passes[1].items), (std::vector<std::string>{"Brick", "Badge"}));
    EXPECT_EQ(passes[2].camera.get(), ui); // overlay draws into its base's target
    // A null target stands for the screen.
    EXPECT_EQ(passes[2].target.get(), nullptr);
    EXPECT_EQ(Names(passes[2].items), (std::vector<std::string>{"Badge"}));
}

TEST_F(NullBackendTest, ReadPixelsAndScreenshotGiveTheClearColour) {
    Camera* camera = MakeCamera("Camera", {0, 0, -10});
    camera->backgroundColor = Color(0, 0, 1, 1);
    RenderTexture target(4, 4);
    Camera* offscreen = MakeCamera("Offscreen", {0, 0, -10});
    offscreen->targetTexture = &target;
    offscreen->backgroundColor = Color::red();
    harness.Step();

    Texture2D read(4, 4);
    // ReadPixels copies from the active render texture, so the target has to be set first.
    RenderTexture::SetActive(&target);
    // The 2 by 2 block lands at offset (1, 1) and fills pixels 1 and 2 on both axes; pixel (0, 0)
    // keeps the clear colour.
    read.ReadPixels(Rect(0, 0, 2, 2), 1, 1);
    EXPECT_EQ(read.GetPixel(1, 1), Color::red());
    EXPECT_EQ(read.GetPixel(0, 0), Color::clear()); // outside the copied area

    // The shot shows the screen camera's blue at full screen size, although the small red target
    // is still active.
    const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->width(), 200);
    EXPECT_EQ(shot->GetPixel(10, 10), Color(0, 0, 1, 1));

    const std::string path = harness.dataPath() + "/shot.png";
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
    auto loaded = Texture2D::LoadFile(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->height(), 100);
    // The far corner of the 200 by 100 image, read back from the file, shows that the whole
    // picture was written.
    EXPECT_EQ(loaded->GetPixel(199, 99), Color(0, 0, 1, 1));
    // A folder that does not exist makes the call return false.
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(harness.dataPath() + "/missing/dir/shot.png"));
}

TEST_F(NullBackendTest, EngineResetClearsTheActiveRenderTexture) {
    MakeCamera("Camera", {0, 0, 0});
    RenderTexture target(4, 4);
    RenderTexture::SetActive(&target);
    // The active pointer outlives the test, so if the reset kept it, it would still point to this
    // local texture after its end.
    Engine::Reset();
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

} // namespace
} // namespace rendertest
