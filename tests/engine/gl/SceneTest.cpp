/*
 * Draws small scenes through the GL backend and compares chosen pixels with colours worked out by
 * hand. A test places cameras, lights and quads or boxes, draws with Frame() or has the backend
 * render one camera, and reads the picture back, its rows counted from the bottom. Meshes and
 * materials are handed over by address, so the test keeps them alive as locals until its last
 * draw. Lighting, winding, blending, depth, tinting, camera stacks, render textures and instancing
 * are covered.
 */
#include "GlFixture.h"

#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"

#include <fstream>
#include <string>
#include <vector>

namespace gltest {
namespace {

class SceneTest : public GlFixture {};

constexpr int kCentre = 64; // the screen is 128 pixels square

// The centre pixel shows the face towards the camera. Its red is 0.2 ambient plus 0.5 times the
// cosine between the light and the face's normal: at 60 degrees 0.2 + 0.5 * 0.5 = 0.45, which is
// 115 of 255. Light from behind must add nothing rather than subtract, which leaves 51.
TEST_F(SceneTest, LitCubeFaceTakesAmbientPlusDirectLight) {
    struct Case {
        Vector3 lightEuler; // the light shines along its forward axis
        float expected;     // red channel, 0..1
    } cases[] = {
        {{0, 0, 0}, 0.2f + 0.5f},         // straight onto the face towards the camera
        {{0, 60, 0}, 0.2f + 0.5f * 0.5f}, // 60 degrees off the face's normal
        {{0, 180, 0}, 0.2f},              // from behind: ambient only
    };
    Camera* camera = MakeCamera("Camera", false, Color(0, 0, 1, 1));
    Material red("Standard");
    red.color = Color::red();
    auto cube = MeshBuilder().AddBox({-0.4f, 0.0f, -0.4f}, {0.4f, 0.96f, 0.4f}).Build();
    GameObject* object = GameObject::Create("Cube");
    object->AddComponent<MeshFilter>()->sharedMesh = cube.get();
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(&red);
    object->transform()->SetPosition({0, -0.48f, 0}); // centred on the view axis
    auto* light = GameObject::Create("Sun")->AddComponent<Light>();
    light->intensity = 0.5f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        light->transform()->SetEulerAngles(c.lightEuler);
        auto shot = Frame();
        const auto expected = static_cast<unsigned char>(std::lround(c.expected * 255.0f));
        EXPECT_TRUE(PixelNear(shot->GetPixel32(kCentre, kCentre), {expected, 0, 0, 255}));
        EXPECT_TRUE(PixelNear(shot->GetPixel32(2, 2), {0, 0, 255, 255})); // background
    }
    // Six faces of two triangles each. The count includes the faces turned away from the camera
    // and covers the last frame alone, not the sum of the three.
    EXPECT_EQ(backend->lastFrameTriangles(), 12);
    (void)camera;
}

// A mirrored scale turns a mesh's winding round: its outer faces must still be the ones drawn and lit,
// drawn alone or instanced with another mirrored copy.
TEST_F(SceneTest, MirroredCubesShowTheirLitOuterFaces) {
    MakeCamera("Camera", true, Color(0, 0, 1, 1));
    Material red("Standard");
    red.color = Color::red();
    auto cube = MeshBuilder().AddBox({-0.4f, 0.0f, -0.4f}, {0.4f, 0.96f, 0.4f}).Build();
    GameObject::Create("Sun")->AddComponent<Light>()->intensity = 0.5f;
    // One cube, then two that share a mesh and a material and so can go into one instanced draw.
    // The box is symmetric in x, so mirroring keeps its shape and alters just the winding.
    const std::vector<std::vector<float>> layouts = {{0.0f}, {-0.5f, 0.5f}};
    for (const auto& xs : layouts) {
        std::vector<GameObject*> cubes;
        for (const float x : xs) {
            GameObject* object = GameObject::Create("Mirrored");
            object->AddComponent<MeshFilter>()->sharedMesh = cube.get();
            object->AddComponent<MeshRenderer>()->SetSharedMaterial(&red);
            object->transform()->SetPosition({x, -0.48f, 0});
            object->transform()->SetLocalScale({-1, 1, 1});
            cubes.push_back(object);
        }
        auto shot = Frame();
        // The light keeps its default rotation and shines straight onto the near faces: 0.2
        // ambient + 0.5 direct.
        const auto lit = static_cast<unsigned char>(std::lround(0.7f * 255.0f));
        // Half the view is 64 pixels, so the cube at x -0.5 is sampled at 64 - 32 = 32 and the one
        // at 0.5 at 96.
        for (const float x : xs)
            EXPECT_TRUE(PixelNear(shot->GetPixel32(kCentre + static_cast<int>(x * kCentre), kCentre), {lit, 0, 0, 255}))
                << xs.size() << " cubes, the one at x " << x;
        // Destroyed at once, so that the first layout's single cube is not still standing between
        // the two of the second.
        for (GameObject* object : cubes) Object::DestroyImmediate(object);
    }
}

// Smaller z is nearer the camera. On the left, red at alpha 0.5 mixes evenly with the blue behind
// it, and 0.5 * 255 rounds to 128 in both channels. On the right the green has full alpha, so it
// would replace the blue if transparent materials skipped the depth test; at z 5 it lies behind
// the blue at z 2.
TEST_F(SceneTest, TransparentQuadBlendsOverOpaqueAndHidesBehindIt) {
    MakeCamera("Camera", true, Color(0, 0, 0, 1));
    Material blue("Unlit/Color"), ghost("Unlit/Transparent"), hidden("Unlit/Transparent");
    blue.color = Color::blue();
    ghost.color = Color(1, 0, 0, 0.5f);
    hidden.color = Color(0, 1, 0, 1.0f);
    MakeQuad("Opaque", {0, 0, 2}, {2, 2}, &blue);
    MakeQuad("Ghost", {-0.5f, 0, 0}, {1, 2}, &ghost);  // left half, in front
    MakeQuad("Behind", {0.5f, 0, 5}, {1, 2}, &hidden); // right half, behind the opaque quad

    auto shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(kCentre / 2, kCentre), {128, 0, 128, 255}));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(kCentre * 3 / 2, kCentre), {0, 0, 255, 255}));
}

// A camera that clears nothing starts from a cleared depth each frame, not from the frame before's.
TEST_F(SceneTest, CameraThatClearsNothingDrawsBehindWhatTheFrameBeforeDrew) {
    Camera* camera = MakeCamera("Camera", true, Color(0, 0, 0, 1));
    Material red("Unlit/Color");
    red.color = Color::red();
    MeshRenderer* quad = MakeQuad("Quad", {0, 0, 0}, {2, 2}, &red);
    // This frame leaves behind the depth of a quad at z 0. The quad then moves back to z 5, where
    // a test against that leftover depth would reject it.
    Frame();
    camera->clearFlags = CameraClearFlags::Nothing;
    quad->transform()->SetPosition({0, 0, 5});
    auto shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(kCentre, kCentre), {255, 0, 0, 255}));
}

// A unit is 64 pixels, so the small quad covers x 0..64 and y 64..128, and the wide one the lower
// half with 64 pixels to a texel. Colours multiply: red (1, 0, 0) times the material's (1, 1, 0)
// stays red, while white turns yellow.
TEST_F(SceneTest, VertexColoursAndTexturesTintTheMaterial) {
    MakeCamera("Camera", true, Color(0, 0, 0, 1));
    Mesh coloured;
    // Takes its geometry from the fixture's quad, so the copy differs by its vertex colours and
    // the original stays as it was.
    coloured.SetVertices(quad.vertices());
    coloured.SetUVs(quad.uv());
    coloured.SetColors({Color::green(), Color::green(), Color::green(), Color::green()});
    coloured.SetTriangles(quad.triangles());
    Material plain("Unlit/Color"), textured("Unlit/Texture");
    Texture2D checker(2, 1);
    checker.filterMode = FilterMode::Point;
    checker.SetPixel(0, 0, Color::red());
    checker.SetPixel(1, 0, Color::white());
    checker.Apply();
    textured.SetMainTexture(&checker);
    textured.color = Color(1, 1, 0, 1);
    MakeQuad("Coloured", {-0.5f, 0.5f, 0}, {1, 1}, &plain)->GetComponent<MeshFilter>()->sharedMesh = &coloured;
    MakeQuad("Textured", {0, -0.5f, 0}, {2, 1}, &textured);

    auto shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(32, 96), {0, 255, 0, 255}));
    EXPECT_TRUE(PixelNear(shot->GetPixel32(32, 32), {255, 0, 0, 255}));   // red texel
    EXPECT_TRUE(PixelNear(shot->GetPixel32(96, 32), {255, 255, 0, 255})); // white texel tinted yellow
}

// The base camera draws layer 0, the overlay stacked on it adds layer 8, and the right camera,
// with the higher depth, fills the right half. Its mask of 0 lets no object through, so the white
// there is its background alone. The overlay's own white background must not appear: red at (32,
// 32) comes from the base beneath it.
TEST_F(SceneTest, CameraStackViewportsAndCullingMasks) {
    Camera* base = MakeCamera("Base", true, Color(0, 0, 1, 1));
    base->cullingMask = 1 << 0;
    Camera* overlay = MakeCamera("Overlay", true, Color(1, 1, 1, 1));
    overlay->renderType = CameraRenderType::Overlay;
    overlay->cullingMask = 1 << 8;
    base->cameraStack.emplace_back(overlay);
    Camera* right = MakeCamera("Right", true, Color(1, 1, 1, 1));
    right->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    right->cullingMask = 0;
    right->depth = 1.0f;
    Material red("Unlit/Color"), green("Unlit/Color"), yellow("Unlit/Color");
    red.color = Color::red();
    green.color = Color::green();
    yellow.color = Color(1, 1, 0, 1);
    MakeQuad("Near", {-0.5f, 0, 0}, {1, 2}, &red);
    // Farther than the red quad, but the overlay camera draws it after clearing depth.
    MakeQuad("OverlayFar", {-0.5f, 0.5f, 5}, {1, 1}, &green, 8);
    // At z -1 this is nearer than the red quad and would cover it at (32, 32) if a camera's mask
    // included layer 9.
    MakeQuad("Unseen", {-0.5f, -0.5f, -1}, {1, 1}, &yellow, 9);

    auto shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(32, 96), {0, 255, 0, 255}));     // overlay on top
    EXPECT_TRUE(PixelNear(shot->GetPixel32(32, 32), {255, 0, 0, 255}));     // layer 9: no camera sees it
    EXPECT_TRUE(PixelNear(shot->GetPixel32(96, 64), {255, 255, 255, 255})); // right camera's viewport
    // With the overlay disabled the base camera alone leaves red.
    overlay->SetEnabled(false);
    EXPECT_TRUE(PixelNear(Frame()->GetPixel32(32, 96), {255, 0, 0, 255}));
}

// The quad fills the middle half of the 32-pixel target, 8..24 on both axes, so (16, 16) is green
// and (1, 1) the red background.
TEST_F(SceneTest, RenderTextureTargetReadsBackAndEncodes) {
    RenderTexture target(32, 32);
    Camera* camera = MakeCamera("Camera", true, Color(1, 0, 0, 1));
    camera->targetTexture = &target;
    Material green("Unlit/Color");
    green.color = Color::green();
    MakeQuad("Quad", {0, 0, 0}, {1, 1}, &green);
    auto screen = Frame();
    EXPECT_TRUE(PixelNear(screen->GetPixel32(64, 64), {0, 0, 0, 255})); // nothing draws to the screen

    Texture2D read(32, 32);
    // ReadPixels copies from the active render texture, so the target is active just for that
    // call.
    RenderTexture::SetActive(&target);
    read.ReadPixels(Rect(0, 0, 32, 32), 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(PixelNear(read.GetPixel32(16, 16), {0, 255, 0, 255}));
    EXPECT_TRUE(PixelNear(read.GetPixel32(1, 1), {255, 0, 0, 255}));
    // Starts at 1x1 and takes on the decoded image's size. PNG is lossless, so the pixel arrays
    // can be compared exactly.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(read.EncodeToPNG()));
    EXPECT_EQ(decoded.GetPixels32(), read.GetPixels32());
}

// A square turned 45 degrees: without samples its edge pixels are all or nothing, with 8 samples
// per pixel they blend the square's green into the background.
TEST_F(SceneTest, AntiAliasedRenderTextureBlendsEdgePixels) {
    Material green("Unlit/Color");
    green.color = Color::green();
    MakeQuad("Diamond", {0, 0, 0}, {1, 1}, &green)->transform()->SetLocalEulerAngles({0, 0, 45});
    Camera* camera = MakeCamera("Camera", true, Color(0, 0, 0, 1));
    for (int samples : {1, 8}) {
        SCOPED_TRACE(samples);
        RenderTexture target(64, 64);
        target.antiAliasing = samples;
        camera->targetTexture = &target;
        // Renders the one camera directly, without a whole frame, since the result is read from
        // its target.
        RenderSystem::backend().RenderCamera(*camera);
        Texture2D read(64, 64);
        RenderTexture::SetActive(&target);
        read.ReadPixels(Rect(0, 0, 64, 64), 0, 0);
        RenderTexture::SetActive(nullptr);
        int blended = 0;
        // Counts a pixel as blended when its green is 9..246, clear of the background's 0 and the
        // square's 255. The target shows 32 pixels a unit, so each turned edge spans 32 / 1.414,
        // about 22 pixels.
        for (const Color32& pixel : read.GetPixels32()) blended += pixel.g > 8 && pixel.g < 247 ? 1 : 0;
        EXPECT_TRUE(PixelNear(read.GetPixel32(32, 32), {0, 255, 0, 255}));
        if (samples == 1)
            EXPECT_EQ(blended, 0);
        else
            EXPECT_GT(blended, 60) << "the diamond's four edges, about 22 pixels each";
        // The target is destroyed at the end of this pass while the camera lives on, so the camera
        // has to let go of it first.
        camera->targetTexture = nullptr;
    }
}

// 2,000 lit bricks in four colours, half of them out of view: drawn with one instanced call
// per mesh and colour group, the picture is the one drawn brick by brick.
TEST_F(SceneTest, InstancedBricksDrawTheSamePictureAsOneDrawPerBrick) {
    Screen::SetResolution(160, 120, false);
    Material colours[4] = {Material("Standard"), Material("Standard"), Material("Standard"), Material("Standard")};
    const Color tints[4] = {Color::red(), Color::blue(), Color(1, 1, 0, 1), Color::white()};
    for (int i = 0; i < 4; ++i) colours[i].color = tints[i];
    auto brick = MeshBuilder().AddBox({-0.8f, 0.0f, -1.6f}, {0.8f, 0.96f, 1.6f}).Build();
    constexpr int kColumns = 50, kRows = 40;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            GameObject* object = GameObject::Create("Brick");
            object->transform()->SetPosition({(column - kColumns / 2) * 1.8f, 0.0f, row * 3.4f});
            // Angle and colour follow different patterns, so one colour group holds bricks at
            // several angles: row 0, column 0 and row 1, column 3 share colour 0 but are turned by
            // 0 and 60 degrees.
            object->transform()->SetEulerAngles({0.0f, static_cast<float>((row * 7 + column) % 4) * 30.0f, 0.0f});
            object->AddComponent<MeshFilter>()->sharedMesh = brick.get();
            object->AddComponent<MeshRenderer>()->SetSharedMaterial(&colours[(row + column) % 4]);
        }
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 30, -25});
    eye->transform()->LookAt({0, 0, 60});
    auto* camera = eye->AddComponent<Camera>();
    camera->farClipPlane = 500.0f;
    camera->backgroundColor = Color(0.1f, 0.1f, 0.1f, 1);
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});

    auto instanced = Frame();
    // Read before the second frame, which replaces the count.
    const long long triangles = backend->lastFrameTriangles();
    backend->SetInstancing(false);
    auto oneByOne = Frame();
    const std::vector<std::uint8_t> png = instanced->EncodeToPNG();
    std::ofstream("instanced_bricks.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    EXPECT_EQ(backend->lastFrameTriangles(), triangles);
    // A box has 12 triangles, so all 2,000 bricks would come to 24,000.
    EXPECT_LT(triangles, kColumns * kRows * brick->triangles().size() / 3); // some bricks are out of view
    int differing = 0;
    const auto a = instanced->GetPixels32(), b = oneByOne->GetPixels32();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) differing += !PixelNear(a[i], b[i], 2);
    EXPECT_EQ(differing, 0);
    // The background's 0.1 * 255 rounds to 26. Of the 120 rows, 30 lies in the lower part of the
    // view and 115 close to its top.
    EXPECT_FALSE(PixelNear(instanced->GetPixel32(80, 30), {26, 26, 26, 255})); // bricks in front
    EXPECT_TRUE(PixelNear(instanced->GetPixel32(80, 115), {26, 26, 26, 255})); // background above them
}

} // namespace
} // namespace gltest
