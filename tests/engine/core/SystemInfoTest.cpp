/*
 * Checks that SystemInfo reads processor count and memory from the running machine, leaves
 * graphics values zero or empty until one is set, and drops overrides on ResetToDefaults.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/SystemInfo.h"

namespace engine {
namespace {

TEST(SystemInfoTest, ProcessorsAndMemoryComeFromTheMachineGraphicsStayUnknownWithoutAContext) {
    // The values are static and shared by the whole process, so this clears whatever an earlier
    // test may have set.
    SystemInfo::ResetToDefaults();
    EXPECT_EQ(SystemInfo::processorCount(), static_cast<int>(std::thread::hardware_concurrency()));
    EXPECT_GT(SystemInfo::MachineMemoryMegabytes(), 0);
    EXPECT_EQ(SystemInfo::systemMemorySize(), SystemInfo::MachineMemoryMegabytes());
    EXPECT_EQ(SystemInfo::graphicsShaderLevel(), 0);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 0);
    EXPECT_TRUE(SystemInfo::graphicsDeviceName().empty());

    SystemInfo::SetSystemMemorySize(3000);
    SystemInfo::SetGraphicsDeviceName("Test GPU");
    EXPECT_EQ(SystemInfo::systemMemorySize(), 3000);
    SystemInfo::ResetToDefaults();
    EXPECT_EQ(SystemInfo::systemMemorySize(), SystemInfo::MachineMemoryMegabytes());
    EXPECT_TRUE(SystemInfo::graphicsDeviceName().empty());
}

} // namespace
} // namespace engine
