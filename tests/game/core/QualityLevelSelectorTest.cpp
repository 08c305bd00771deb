/*
 * Checks how device figures become a performance tier and how tiers and presets become engine
 * quality settings. DetectTier is tested with explicit figures and with those held by SystemInfo.
 * ApplyPreset is checked field by field against the live settings, and SelectLevel through the
 * quality level it leaves. SystemInfo and QualitySettings are shared state, so the fixture resets
 * both after each test.
 */
#include "game/core/quality/QualityLevelSelector.h"

#include "engine/core/QualitySettings.h"
#include "engine/core/SystemInfo.h"

#include <gtest/gtest.h>

namespace Game {

namespace {

using Figures = QualityLevelSelector::DeviceFigures;

struct TierCase {
    Figures device;
    DevicePerformanceLevel expected;
};

class QualityLevelSelectorTest : public ::testing::Test {
protected:
    // Without the reset, a core count or preset from one test would decide the result of the next.
    void TearDown() override {
        engine::SystemInfo::ResetToDefaults();
        engine::QualitySettings::ResetToDefaults();
    }
};

} // namespace

TEST_F(QualityLevelSelectorTest, DetectTierFollowsVendorCoresShaderAndMemory) {
    // Vendor, cores and shader level can each force Low whatever the memory. After that both
    // memory sizes must reach a limit: graphics 6000 and system 8000 for High, 2000 and 4000 for
    // Mid, otherwise Low. The rows sit on the limits and one below, so 6000 with 7999 gives Mid
    // and 2000 with 3999 gives Low.
    const TierCase cases[] = {
        {{0x8086, 8, 50, 16000, 16000}, DevicePerformanceLevel::Low}, // vendor id wins over memory
        {{0, 4, 50, 16000, 16000}, DevicePerformanceLevel::Low},      // four cores
        {{0, 8, 49, 16000, 16000}, DevicePerformanceLevel::Low},      // shader level below 50
        {{0, 8, 50, 6000, 7999}, DevicePerformanceLevel::Mid},
        {{0, 8, 50, 6000, 8000}, DevicePerformanceLevel::High},
        {{0, 8, 50, 6000, 3999}, DevicePerformanceLevel::Low},
        {{0, 8, 50, 5999, 16000}, DevicePerformanceLevel::Mid},
        {{0, 8, 50, 1999, 16000}, DevicePerformanceLevel::Low},
        {{0, 8, 50, 2000, 3999}, DevicePerformanceLevel::Low},
        {{0, 8, 50, 2000, 4000}, DevicePerformanceLevel::Mid},
    };
    for (const TierCase& c : cases) {
        // The rows have no names, so a failure prints the figures that identify the case.
        EXPECT_EQ(QualityLevelSelector::DetectTier(c.device), c.expected)
            << "vendor " << c.device.graphicsDeviceVendorID << " cores " << c.device.processorCount << " shader "
            << c.device.graphicsShaderLevel << " G " << c.device.graphicsMemoryMB << " S " << c.device.systemMemoryMB;
    }
}

TEST_F(QualityLevelSelectorTest, DetectTierReadsEngineSystemInfo) {
    engine::SystemInfo::SetGraphicsDeviceVendorID(0);
    engine::SystemInfo::SetProcessorCount(8);
    engine::SystemInfo::SetGraphicsShaderLevel(50);
    // Both memory sizes are exactly at the High limits. Reading them the wrong way round would
    // give 8000 and 6000, which is Mid.
    engine::SystemInfo::SetGraphicsMemorySize(6000);
    engine::SystemInfo::SetSystemMemorySize(8000);
    EXPECT_EQ(QualityLevelSelector::DetectTier(), DevicePerformanceLevel::High);
    EXPECT_STREQ(DevicePerformanceLevelName(QualityLevelSelector::DetectTier()), "High");
}

TEST_F(QualityLevelSelectorTest, ApplyPresetSetsTheTable) {
    // Low has to come first: the mipmap limit of 1 it sets is the value the later presets must
    // leave alone.
    QualityLevelSelector::ApplyPreset(QualityPreset::Low);
    // A reference to the live settings, so the checks after the next presets see the new values
    // without fetching them again.
    const engine::QualitySettings::Values& s = engine::QualitySettings::current();
    EXPECT_EQ(s.pixelLightCount, 2);
    EXPECT_EQ(s.globalTextureMipmapLimit, 1);
    EXPECT_EQ(s.antiAliasing, 0);
    EXPECT_FALSE(s.softParticles);
    EXPECT_FALSE(s.realtimeReflectionProbes);
    EXPECT_FALSE(s.billboardsFaceCameraPosition);
    EXPECT_EQ(s.shadows, engine::ShadowQuality::Disable);
    EXPECT_EQ(s.vSyncCount, 0);

    // Mid and High leave the mipmap limit as it was.
    QualityLevelSelector::ApplyPreset(QualityPreset::Mid);
    EXPECT_EQ(s.pixelLightCount, 4);
    EXPECT_EQ(s.globalTextureMipmapLimit, 1);
    EXPECT_EQ(s.antiAliasing, 2);
    EXPECT_FALSE(s.softParticles);
    EXPECT_TRUE(s.realtimeReflectionProbes);
    EXPECT_TRUE(s.billboardsFaceCameraPosition);
    EXPECT_EQ(s.shadows, engine::ShadowQuality::HardOnly);
    EXPECT_EQ(s.vSyncCount, 2);

    QualityLevelSelector::ApplyPreset(QualityPreset::High);
    EXPECT_EQ(s.antiAliasing, 8);
    EXPECT_TRUE(s.softParticles);
    EXPECT_EQ(s.shadows, engine::ShadowQuality::All);
    EXPECT_EQ(s.vSyncCount, 2);
    EXPECT_EQ(s.globalTextureMipmapLimit, 1);
}

TEST_F(QualityLevelSelectorTest, UnknownPresetChangesNothing) {
    // Taken by value; a reference would follow the change and compare the settings with
    // themselves.
    const engine::QualitySettings::Values before = engine::QualitySettings::current();
    // The cast makes a value that none of the handled presets matches.
    QualityLevelSelector::ApplyPreset(static_cast<QualityPreset>(7));
    EXPECT_EQ(engine::QualitySettings::current().antiAliasing, before.antiAliasing);
    EXPECT_EQ(engine::QualitySettings::current().pixelLightCount, before.pixelLightCount);
    EXPECT_EQ(engine::QualitySettings::current().vSyncCount, before.vSyncCount);
}

TEST_F(QualityLevelSelectorTest, SelectLevelPicksTheArgumentOfTheTier) {
    // Two cores are enough for Low whatever the other figures, so the first argument is chosen.
    engine::SystemInfo::SetProcessorCount(2);
    QualityLevelSelector::SelectLevel(0, 3, 5);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    engine::SystemInfo::SetProcessorCount(8);
    engine::SystemInfo::SetGraphicsShaderLevel(50);
    // 3000 and 4000 pass the Mid limits but miss those for High, so the second argument is chosen.
    // Cores and shader level must be raised too, or they would keep the tier at Low.
    engine::SystemInfo::SetGraphicsMemorySize(3000);
    engine::SystemInfo::SetSystemMemorySize(4000);
    // Three different arguments make it clear which one was taken.
    QualityLevelSelector::SelectLevel(0, 3, 5);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
}

} // namespace Game
