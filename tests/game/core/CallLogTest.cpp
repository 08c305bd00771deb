/*
 * Checks that recorded calls are stored just while recording is on, whereas the observer hears of
 * them either way: 1000 before the start and one after make 1001.
 */
#include "game/core/CallLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game {
namespace {

TEST(CallLogTest, KeepsCallsOnlyWhileRecordingButAlwaysTellsTheObserver) {
    std::vector<std::string> seen;
    CallLog::observer() = [&](const std::string& call) { seen.push_back(call); };
    CallLog::StopRecording();
    for (int i = 0; i < 1000; ++i) CallLog::Record("TaskMgr.Tick");
    EXPECT_TRUE(CallLog::calls().empty());

    CallLog::StartRecording();
    CallLog::Record("TaskMgr.Init");
    EXPECT_EQ(CallLog::calls(), std::vector<std::string>{"TaskMgr.Init"});
    EXPECT_EQ(seen.size(), 1001u);
    // The lambda refers to the local `seen`, so it must not stay installed after the test.
    CallLog::observer() = nullptr;
}

} // namespace
} // namespace Game
