#include "GlFixture.h"

#include "engine/core/QualitySettings.h"
#include "engine/render/Light.h"

#include <fstream>

namespace gltest {
namespace {

// A lit ground facing the camera and a small card half a unit before it; the light comes in at 45
// degrees, so the card's shadow lies half a unit to its right on the ground.
class ShadowTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped()) return;
        MakeCamera("Camera", true, Color(0, 0, 1, 1));
        white.color = Color::white();
        ground = MakeQuad("Ground", {0, 0, 0}, {4, 4}, &white);
        card = MakeQuad("Card", {0, 0, -0.5f}, {0.4f, 0.4f}, &white);
        sun = GameObject::Create("Sun")->AddComponent<Light>();
        sun->intensity = 0.5f;
        sun->transform()->SetEulerAngles({0, 45, 0});
    }
    void TearDown() override {
        QualitySettings::ResetToDefaults();
        GlFixture::TearDown();
    }
    static int Red(const Texture2D& shot, int x) { return shot.GetPixel32(x, kMiddle).r; }

    static constexpr int kMiddle = 64;    // the screen shows 2 units across, 64 pixels a unit
    static constexpr int kUnderCard = 96; // x 0.5, the middle of the shadow
    static constexpr int kBeside = 26;    // x -0.6, left of the card
    static constexpr int kLit = 141;      // 0.2 ambient + 0.5 at 45 degrees
    static constexpr int kShadowed = 51;  // ambient alone
    Material white{"Standard"};
    MeshRenderer* ground = nullptr;
    MeshRenderer* card = nullptr;
    Light* sun = nullptr;
};

TEST_F(ShadowTest, TheShadowLightDimsReceiversBehindCastersAsTheFlagsAndQualityAllow) {
    struct Case {
        const char* name;
        LightShadows shadows;
        ShadowQuality quality;
        ShadowCastingMode casting;
        bool receive;
        float strength;
        int under; // red under the card, 0..255
        bool soft; // a gradual edge
    } cases[] = {
        {"no shadows", LightShadows::None, ShadowQuality::All, ShadowCastingMode::On, true, 1.0f, kLit, false},
        {"hard", LightShadows::Hard, ShadowQuality::All, ShadowCastingMode::On, true, 1.0f, kShadowed, false},
        {"soft", LightShadows::Soft, ShadowQuality::All, ShadowCastingMode::On, true, 1.0f, kShadowed, true},
        {"half strength", LightShadows::Soft, ShadowQuality::All, ShadowCastingMode::On, true, 0.5f, 96, true},
        {"caster off", LightShadows::Soft, ShadowQuality::All, ShadowCastingMode::Off, true, 1.0f, kLit, false},
        {"not received", LightShadows::Soft, ShadowQuality::All, ShadowCastingMode::On, false, 1.0f, kLit, false},
        {"quality disabled", LightShadows::Soft, ShadowQuality::Disable, ShadowCastingMode::On, true, 1.0f, kLit,
         false},
        {"quality hard only", LightShadows::Soft, ShadowQuality::HardOnly, ShadowCastingMode::On, true, 1.0f, kShadowed,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sun->shadows = c.shadows;
        sun->shadowStrength = c.strength;
        QualitySettings::current().shadows = c.quality;
        card->shadowCastingMode = c.casting;
        ground->receiveShadows = c.receive;
        const auto shot = Frame();
        if (c.soft && c.strength == 1.0f) {
            const auto png = shot->EncodeToPNG();
            std::ofstream("shadow_soft.png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        EXPECT_NEAR(Red(*shot, kUnderCard), c.under, 4);
        EXPECT_NEAR(Red(*shot, kBeside), kLit, 3);
        EXPECT_NEAR(Red(*shot, kMiddle), kLit, 3) << "the card's lit face does not shadow itself";
        int between = 0; // pixels across the shadow's left edge (x 0.3) between lit and shadowed
        for (int x = 76; x < 92; ++x) between += Red(*shot, x) > c.under + 8 && Red(*shot, x) < kLit - 8;
        if (c.soft)
            EXPECT_GE(between, 3);
        else
            EXPECT_LE(between, 2);
    }
}

} // namespace
} // namespace gltest
