/*
 * Checks the text of CNChannelTools' report line, the encoding of its pairs and the lifetime of
 * its single instance. Play mode is switched on for each test because Instance() returns null
 * without it.
 */
#include "game/sdk/CNChannelTools.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace Game::Testing {

namespace {

class CNChannelToolsTest : public ::testing::Test {
protected:
    CNChannelToolsTest() { engine::Application::SetIsPlaying(true); }
    ~CNChannelToolsTest() override { engine::Application::SetIsPlaying(false); }
    engine::testing::TestEngine engine;
};

TEST_F(CNChannelToolsTest, TheReportLineEndsWithTheContextInRecordOrder) {
    CNChannelTools* tools = CNChannelTools::Instance();
    ASSERT_NE(tools, nullptr);
    // The four values come out in the line as scene1=5, cid=2, completion=1 and retry_show=0.
    tools->setInfoValue(5, 2, 1, 0);
    tools->HandleReportInfoc("quzel_ads");
    bool found = false;
    for (const engine::LogEntry& entry : engine.log().entries()) {
        if (!entry.message.starts_with("SDKReportData   tableName:quzel_ads     data:   quzel_adsuptime2=")) continue;
        found = true;
        EXPECT_TRUE(
            entry.message.ends_with("&commercial=1&remove_ads=0&reserve2=0&scene1=5&cid=2&completion=1&retry_show=0"))
            << entry.message;
    }
    // Without this the test would pass when no log line matched the prefix.
    EXPECT_TRUE(found);
}

TEST_F(CNChannelToolsTest, ReportPairsArePercentEncoded) {
    // The & and = inside a value are escaped, so the plain ones only separate pairs and keys.
    EXPECT_EQ(CNChannelTools::JoinReport({{"a b", std::string("x&y=z")}, {"n", 7}}), "a%20b=x%26y%3Dz&n=7");
}

TEST_F(CNChannelToolsTest, NoInstanceAfterDestructionOrOutsidePlayMode) {
    CNChannelTools* tools = CNChannelTools::Instance();
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->gameObject()->name, "CNChannelToolsObj");
    engine::Object::DestroyImmediate(tools->gameObject());
    // Play mode is still on here, yet a destroyed instance is not replaced by a new one.
    EXPECT_EQ(CNChannelTools::Instance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("CNChannelToolsObj"), nullptr);
    engine::Application::SetIsPlaying(false);
    EXPECT_EQ(CNChannelTools::Instance(), nullptr);
}

} // namespace

} // namespace Game::Testing
