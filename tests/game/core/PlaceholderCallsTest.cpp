/*
 * Checks that a recorded call goes to the observer in any case, but into the kept list just while
 * recording is on.
 */
#include "game/core/PlaceholderCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game {
namespace {

TEST(PlaceholderCallsTest, KeepsCallsOnlyWhileRecordingButAlwaysTellsTheObserver) {
    std::vector<std::string> seen;
    PlaceholderCalls::observer() = [&](const std::string& call) { seen.push_back(call); };
    PlaceholderCalls::StopRecording();
    for (int i = 0; i < 1000; ++i) PlaceholderCalls::Record("TaskMgr.Tick");
    EXPECT_TRUE(PlaceholderCalls::calls().empty());

    PlaceholderCalls::StartRecording();
    PlaceholderCalls::Record("TaskMgr.Init");
    EXPECT_EQ(PlaceholderCalls::calls(), std::vector<std::string>{"TaskMgr.Init"});
    // The 1000 calls made while stopped plus the one recorded call.
    EXPECT_EQ(seen.size(), 1001u);
    // The observer outlives this test and captures a local by reference, so it has to be unset
    // before the local goes.
    PlaceholderCalls::observer() = nullptr;
}

} // namespace
} // namespace Game
