#include "GlFixture.h"

#include <cmath>
#include <fstream>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace gltest {
namespace {

constexpr int kCentre = 64;          // the screen is 128 pixels square
constexpr float kPixelsPerUnit = 64; // an orthographic camera of size 1 shows 2 units across

class ParticleTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped()) return;
        MakeCamera("Camera", true, Color::black());
    }

    // An emitter set up before it wakes, still particles at its origin: nothing emitted unless the test says so.
    ParticleSystem* MakeEmitter(const std::string& name, Material* material) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->rateOverTime = 0.0f;
        system->startSpeed = 0.0f;
        system->shape = ParticleSystemShapeType::Point;
        system->simulationSpace = ParticleSystemSimulationSpace::World;
        system->SetSharedMaterial(material);
        return system;
    }

    static void Save(const Texture2D& picture, const std::string& file) {
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    static bool Lit(const Texture2D& picture, int x, int y) {
        const Color32 pixel = picture.GetPixel32(x, y);
        return pixel.r + pixel.g + pixel.b > 60;
    }
    // Lit pixels whose distance from the centre lies in [from, to).
    static int LitBetween(const Texture2D& picture, float from, float to) {
        int count = 0;
        for (int y = 0; y < kScreen; ++y)
            for (int x = 0; x < kScreen; ++x) {
                const float distance = std::hypot(x + 0.5f - kCentre, y + 0.5f - kCentre);
                if (distance >= from && distance < to && Lit(picture, x, y)) ++count;
            }
        return count;
    }
};

// A ring of 40 particles flies out from the centre at one unit per second and fades.
TEST_F(ParticleTest, BurstSpreadsAsARingThenFadesAway) {
    Material additive("Particles/Additive");
    ParticleSystem* burst = MakeEmitter("Burst", &additive);
    burst->shape = ParticleSystemShapeType::Circle;
    burst->shapeRadius = 0.0f;
    burst->startSpeed = 1.0f;
    burst->startSize = 0.12f;
    burst->startLifetime = 1.0f;
    burst->loop = false;
    burst->duration = 1.0f;
    burst->bursts = {{0.0f, 40, 1, 0.0f}};
    burst->colorOverLifetime.keys = {{0.0f, Color(1, 0.8f, 0.2f, 1)}, {1.0f, Color(1, 0.8f, 0.2f, 0)}};
    burst->gameObject()->SetActive(true);

    harness.Step(1, 0.02f);
    auto start = ScreenCapture::CaptureScreenshotAsTexture();
    Save(*start, "particle_burst_start.png");
    EXPECT_TRUE(Lit(*start, kCentre, kCentre));
    EXPECT_EQ(LitBetween(*start, 10, 200), 0);
    EXPECT_EQ(backend->lastFrameTriangles(), 80); // one batch of 40 quads

    harness.Step(25, 0.02f); // half a second: a ring of half a unit
    auto middle = ScreenCapture::CaptureScreenshotAsTexture();
    Save(*middle, "particle_burst_middle.png");
    EXPECT_EQ(LitBetween(*middle, 0, 0.4f * kPixelsPerUnit), 0);
    EXPECT_GT(LitBetween(*middle, 0.45f * kPixelsPerUnit, 0.55f * kPixelsPerUnit), 100);
    EXPECT_EQ(LitBetween(*middle, 0.6f * kPixelsPerUnit, 200), 0);

    harness.Step(30, 0.02f); // past their life
    auto end = ScreenCapture::CaptureScreenshotAsTexture();
    Save(*end, "particle_burst_end.png");
    EXPECT_EQ(LitBetween(*end, 0, 200), 0);
    EXPECT_FALSE(burst->IsAlive());
}

TEST_F(ParticleTest, AdditiveAddsToTheSceneAlphaBlendsOverIt) {
    struct Case {
        const char* shader;
        Color32 expected;
    } cases[] = {
        {"Particles/Additive", {255, 128, 128, 255}},
        {"Particles/Alpha Blended", {191, 64, 64, 255}},
    };
    Material grey("Unlit/Color");
    grey.color = Color(0.5f, 0.5f, 0.5f, 1);
    MakeQuad("Backdrop", {0, 0, 5}, {2, 2}, &grey);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        Material material(c.shader);
        Texture2D white(1, 1);
        white.SetPixel(0, 0, Color::white());
        white.Apply();
        material.SetMainTexture(&white);
        ParticleSystem* system = MakeEmitter("Effect", &material);
        system->startColor = Color(1, 0, 0, 0.5f);
        system->gameObject()->SetActive(true);
        system->Emit(1);
        EXPECT_TRUE(PixelNear(Frame()->GetPixel32(kCentre, kCentre), c.expected));
        Object::DestroyImmediate(system->gameObject());
    }
}

// Particles take their place among transparent items by distance: behind a glass pane they
// are tinted by it, in front of it they cover it.
TEST_F(ParticleTest, SortsWithTheTransparentQueue) {
    Material glass("Unlit/Transparent");
    glass.color = Color(0, 0, 1, 0.5f);
    MakeQuad("Glass", {0, 0, 0}, {2, 2}, &glass);
    Material opaque("Particles/Alpha Blended");
    Texture2D white(1, 1);
    white.SetPixel(0, 0, Color::white());
    white.Apply();
    opaque.SetMainTexture(&white);
    struct Case {
        float z;
        Color32 expected;
    } cases[] = {{3.0f, {128, 0, 128, 255}}, {-3.0f, {255, 0, 0, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        ParticleSystem* system = MakeEmitter("Effect", &opaque);
        system->startColor = Color::red();
        system->transform()->SetPosition({0, 0, c.z});
        system->gameObject()->SetActive(true);
        system->Emit(1);
        EXPECT_TRUE(PixelNear(Frame()->GetPixel32(kCentre, kCentre), c.expected));
        Object::DestroyImmediate(system->gameObject());
    }
}

// A dot moves from left to right leaving a trail that narrows with age; clearing it leaves nothing.
TEST_F(ParticleTest, TrailFollowsItsObjectNarrowsWithAgeAndClears) {
    Material additive("Particles/Additive");
    GameObject* mover = GameObject::Create("Mover");
    mover->transform()->SetPosition({-0.8f, 0, 0});
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->SetSharedMaterial(&additive);
    trail->time = 1.0f;
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
    trail->startColor = Color(0.2f, 1, 0.4f, 1);
    for (int frame = 0; frame <= 16; ++frame) {
        mover->transform()->SetPosition({-0.8f + frame * 0.1f, 0, 0});
        harness.Step(1, 0.05f);
    }
    auto picture = ScreenCapture::CaptureScreenshotAsTexture();
    Save(*picture, "trail.png");
    const int head = kCentre + static_cast<int>(0.7f * kPixelsPerUnit); // a little behind the mover at 0.8
    const int tail = kCentre - static_cast<int>(0.7f * kPixelsPerUnit);
    const int offset = static_cast<int>(0.15f * kPixelsPerUnit);
    EXPECT_TRUE(Lit(*picture, head, kCentre));
    EXPECT_TRUE(Lit(*picture, head, kCentre + offset)); // wide near the head
    EXPECT_TRUE(Lit(*picture, tail, kCentre));
    EXPECT_FALSE(Lit(*picture, tail, kCentre + offset)); // narrow near the tail
    EXPECT_FALSE(Lit(*picture, kCentre, kCentre + 30));

    trail->Clear();
    harness.Step(1, 0.05f); // one new point: no strip yet
    EXPECT_EQ(LitBetween(*ScreenCapture::CaptureScreenshotAsTexture(), 0, 200), 0);
}

// The mask shader keeps only what falls inside its world rectangle.
TEST_F(ParticleTest, MaskShaderClipsToItsRectangle) {
    Material masked("Custom/MaskAdditive");
    masked.SetFloat("_MinX", -0.5f);
    masked.SetFloat("_MinY", -0.25f);
    masked.SetFloat("_MaxX", 0.25f);
    masked.SetFloat("_MaxY", 0.5f);
    Texture2D white(1, 1);
    white.SetPixel(0, 0, Color::white());
    white.Apply();
    masked.SetMainTexture(&white);
    ParticleSystem* system = MakeEmitter("Effect", &masked);
    system->startSize = 1.8f;
    system->gameObject()->SetActive(true);
    system->Emit(1);
    auto picture = Frame();
    Save(*picture, "particle_masked.png");
    const auto at = [](float units) { return kCentre + static_cast<int>(units * kPixelsPerUnit); };
    EXPECT_TRUE(Lit(*picture, at(-0.4f), at(0.4f)));
    EXPECT_TRUE(Lit(*picture, at(0.2f), at(-0.2f)));
    EXPECT_FALSE(Lit(*picture, at(0.35f), at(0.0f)));
    EXPECT_FALSE(Lit(*picture, at(0.0f), at(-0.35f)));
    EXPECT_FALSE(Lit(*picture, at(-0.6f), at(0.0f)));
    EXPECT_FALSE(Lit(*picture, at(0.0f), at(0.6f)));
}

} // namespace
} // namespace gltest
