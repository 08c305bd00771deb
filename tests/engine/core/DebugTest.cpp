/*
 * Checks how log messages reach their two destinations, the console on stderr and any live
 * LogCapture. The enabled switch silences the console but not the captures, and the fixture turns
 * it back on because it is shared by all tests.
 */
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class DebugTest : public ::testing::Test {
protected:
    void TearDown() override { Debug::SetLogEnabled(true); }
};

TEST_F(DebugTest, CaptureSeesEveryLevelInOrder) {
    Debug::LogCapture capture;
    Debug::Log("one");
    Debug::LogWarning("two");
    Debug::LogError("three");
    std::vector<LogEntry> entries = capture.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[0].message, "one");
    EXPECT_EQ(entries[1].type, LogType::Warning);
    EXPECT_EQ(entries[2].type, LogType::Error);
    EXPECT_EQ(entries[2].message, "three");
}

TEST_F(DebugTest, CaptureSeesMessagesWhileSwitchIsOff) {
    Debug::SetLogEnabled(false);
    EXPECT_FALSE(Debug::logEnabled());
    Debug::LogCapture capture;
    // The stderr redirection must start before the message is logged; GetCapturedStderr then both
    // ends it and returns the text.
    testing::internal::CaptureStderr();
    Debug::LogError("hidden from console");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(capture.Contains(LogType::Error, "hidden"));
}

TEST_F(DebugTest, ConsoleGetsMessagesWhileSwitchIsOn) {
    testing::internal::CaptureStderr();
    Debug::LogWarning("visible");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("visible"), std::string::npos);
}

TEST_F(DebugTest, CaptureStopsAtEndOfScopeAndNestedCapturesBothSee) {
    Debug::LogCapture outer;
    {
        Debug::LogCapture inner;
        Debug::Log("both");
        EXPECT_EQ(inner.Count(LogType::Log), 1);
    }
    Debug::Log("outer only");
    // Two entries, because the outer capture saw "both" along with the inner one and then "outer
    // only" on its own.
    EXPECT_EQ(outer.Count(LogType::Log), 2);
    // Type and text must match in the same entry; "both" was logged as Log, so asking for Warning
    // finds nothing.
    EXPECT_FALSE(outer.Contains(LogType::Warning, "both"));
    outer.Clear();
    EXPECT_TRUE(outer.entries().empty());
}

} // namespace
} // namespace engine
