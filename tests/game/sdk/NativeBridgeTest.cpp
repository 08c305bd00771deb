/*
 * Checks the calls that QuzelNativeUtil and its users make into the local native classes. Tests
 * set the free bytes or the system version there, call the game side and compare the answer, or
 * remove a class to see the fallback values. Both settings are static, so the fixture restores
 * them after each test.
 */
#include "tests/game/sdk/SdkFixture.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/testing/TestEngine.h"
#include "game/content/PatchOperation.h"
#include "game/sdk/QuzelJavaBridge.h"
#include "game/sdk/QuzelNativeUtil.h"
#include "game/sdk/SdkIntegrateManager.h"
#include "platform/native/LocalNativeClasses.h"

#include <gtest/gtest.h>

namespace Game::Testing {

namespace {

class NativeBridgeTest : public ::testing::Test {
protected:
    NativeBridgeTest() { ResetStandIns(); }
    ~NativeBridgeTest() override {
        platform::LocalNativeClasses::freeBytes().reset();
        platform::LocalNativeClasses::osVersion() = "13";
    }
    engine::testing::TestEngine engine;
};

TEST_F(NativeBridgeTest, DiskCheckCountsWholeFreeMegabytes) {
    // Free space is cut down to whole megabytes before comparing. 100.5 MB free counts as 100,
    // which is enough for 100.0 but not for 100.5. A negative reading is refused even when 0 is
    // needed.
    struct Case {
        std::int64_t freeBytes;
        float needed;
        bool enough;
    };
    constexpr std::int64_t kMegabyte = 1 << 20;
    const Case cases[] = {
        {100 * kMegabyte + kMegabyte / 2, 100.0f, true},
        {100 * kMegabyte + kMegabyte / 2, 100.5f, false},
        {99 * kMegabyte, 100.0f, false},
        {-1, 0.0f, false},
    };
    for (const Case& test : cases) {
        platform::LocalNativeClasses::freeBytes() = test.freeBytes;
        EXPECT_EQ(QuzelNativeUtil::IsEnoughDisk(test.needed), test.enough) << test.freeBytes << " " << test.needed;
    }
}

TEST_F(NativeBridgeTest, ThePatchFlowAsksTheNativeUtilityForRoom) {
    // With no function set here, the patch check takes its figure from the native utility, so the
    // 50 MB set below hold 10 MB but not 60.
    PatchOperation::freeMegabytes = nullptr;
    platform::LocalNativeClasses::freeBytes() = std::int64_t{50} << 20;
    EXPECT_TRUE(PatchOperation::HasRoomFor(std::int64_t{10} << 20));
    EXPECT_FALSE(PatchOperation::HasRoomFor(std::int64_t{60} << 20));
}

TEST_F(NativeBridgeTest, VibrationAndOsVersionGoThroughTheNativeUtility) {
    QuzelNativeUtil::HapticFeedbackShake(1, 0, 50);
    const auto vibrations = platform::EventLog::Shared().Records("native", "vibrate");
    ASSERT_EQ(vibrations.size(), 1u);
    // The duration has to cross the bridge as a long; it is the third argument of the call above.
    EXPECT_EQ(Shape(vibrations[0]), "milliseconds:long");
    EXPECT_EQ(platform::EventValueText(vibrations[0].properties[0].second), "50");
    // 12.1 satisfies 12.0 but not 13.0. A version that is not a number, as below, satisfies no
    // check, not even 1.0.
    platform::LocalNativeClasses::osVersion() = "12.1";
    EXPECT_TRUE(SdkIntegrateManager::IsOSVersionAtLeast(12.0f));
    EXPECT_FALSE(SdkIntegrateManager::IsOSVersionAtLeast(13.0f));
    platform::LocalNativeClasses::osVersion() = "Tiramisu";
    EXPECT_FALSE(SdkIntegrateManager::IsOSVersionAtLeast(1.0f));
}

TEST_F(NativeBridgeTest, AMissingClassWarnsAndTheCallIsSkipped) {
    // Index 6 is the native utility class, as the warning text shows. Its callers then get an
    // empty string or false, while the test utility class, which was not removed, is still found.
    platform::NativeBridge::RemoveClass(QuzelJavaBridge::ClassNames()[6]);
    EXPECT_FALSE(QuzelJavaBridge::GetNativeUtilClass());
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "class not found com.quzel.base.util.QuzelNativeUtil"));
    EXPECT_EQ(QuzelNativeUtil::GetOSVersion(), "");
    EXPECT_FALSE(QuzelNativeUtil::IsEnoughDisk(1.0f));
    EXPECT_TRUE(QuzelJavaBridge::GetTestUtilClass());
}

TEST_F(NativeBridgeTest, TheNativeUtilityServesNothingOnceDestroyed) {
    QuzelNativeUtil* util = QuzelNativeUtil::Instance();
    ASSERT_NE(util, nullptr);
    EXPECT_EQ(QuzelNativeUtil::Instance(), util);
    engine::Object::DestroyImmediate(util->gameObject());
    // A destroyed utility is not created again on demand, so callers must expect null from
    // Instance().
    EXPECT_EQ(QuzelNativeUtil::Instance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find(QuzelNativeUtil::objectName), nullptr);
}

} // namespace

} // namespace Game::Testing
