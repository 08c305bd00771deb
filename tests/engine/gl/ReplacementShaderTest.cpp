#include "GlFixture.h"

#include <fstream>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderTexture.h"

namespace gltest {
namespace {

class ReplacementShaderTest : public GlFixture {};

// A lit red cube and a green glass pane in front of it, seen by the main camera and by a copy
// of it that draws into a render texture with a flat replacement shader keyed by "RenderType":
// the copy's picture shows the cube in its pure colour, unlit, and leaves the glass out.
TEST_F(ReplacementShaderTest, CopyCameraDrawsOpaqueItemsFlatAndLeavesBlendedOnesOut) {
    Camera* main = MakeCamera("Main", true, Color::black());
    Material red("Standard"), glass("Unlit/Transparent");
    red.color = Color::red();
    glass.color = Color(0, 1, 0, 0.5f);
    auto cube = MeshBuilder().AddBox({-0.4f, 0.0f, -0.4f}, {0.4f, 0.96f, 0.4f}).Build();
    GameObject* object = GameObject::Create("Cube");
    object->AddComponent<MeshFilter>()->sharedMesh = cube.get();
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(&red);
    object->transform()->SetPosition({0, -0.48f, 0});
    MakeQuad("Glass", {0.5f, 0, -2}, {1, 3}, &glass); // over the right half
    auto* light = GameObject::Create("Sun")->AddComponent<Light>();
    light->intensity = 0.5f;
    light->transform()->SetEulerAngles({0, 60, 0});

    RenderTexture target(kScreen, kScreen);
    GameObject* holder = GameObject::Create("Camera_RenderTexture", main->transform());
    Camera* copy = holder->AddComponent<Camera>(*main);
    copy->targetTexture = &target;
    copy->SetReplacementShader("Unlit/Color", "RenderType");
    copy->depth = main->depth - 1.0f;

    auto screen = Frame();
    Texture2D replaced(kScreen, kScreen);
    RenderTexture::SetActive(&target);
    replaced.ReadPixels(Rect(0, 0, kScreen, kScreen), 0, 0);
    RenderTexture::SetActive(nullptr);
    const std::vector<std::uint8_t> png = replaced.EncodeToPNG();
    std::ofstream("replacement_shader.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    constexpr int kLeft = 56, kRight = 72, kMiddle = 64; // on the cube, left and right of the pane's edge
    EXPECT_TRUE(PixelNear(replaced.GetPixel32(kLeft, kMiddle), {255, 0, 0, 255}));  // flat, not lit
    EXPECT_TRUE(PixelNear(replaced.GetPixel32(kRight, kMiddle), {255, 0, 0, 255})); // no glass over it
    EXPECT_TRUE(PixelNear(replaced.GetPixel32(2, 2), {0, 0, 0, 255}));
    // The main camera's own picture: lit (ambient plus half the light at 60 degrees), glass on the right.
    EXPECT_TRUE(PixelNear(screen->GetPixel32(kLeft, kMiddle), {115, 0, 0, 255}));
    EXPECT_GT(screen->GetPixel32(kRight, kMiddle).g, 100);
}

} // namespace
} // namespace gltest
