#include "GlFixture.h"

#include "engine/core/SystemInfo.h"

namespace gltest {
namespace {

using SystemInfoGlTest = GlFixture;

// The renderer of the context (Mesa's software one here) names the device and its level.
TEST_F(SystemInfoGlTest, TheContextReportsItsDevice) {
    EXPECT_FALSE(SystemInfo::graphicsDeviceName().empty());
    EXPECT_GE(SystemInfo::graphicsShaderLevel(), 35);
    if (SystemInfo::graphicsDeviceName().find("llvmpipe") != std::string::npos) {
        EXPECT_EQ(SystemInfo::graphicsMemorySize(), SystemInfo::systemMemorySize());
    }
}

} // namespace
} // namespace gltest
