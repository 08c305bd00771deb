/*
 * Checks how the server's command line becomes a ServerOptions value, without starting a server.
 * The Parse helper supplies the program name and returns an empty optional for a refused line,
 * with the reason in the error text. Durations are also checked directly through ParseDuration.
 */
#include "apps/brickyard-server/ServerOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace server {
namespace {

std::optional<ServerOptions> Parse(std::vector<const char*> arguments, std::string* error = nullptr) {
    // Parsing expects the usual argv layout with the program name first, so the tests can list
    // just the options.
    arguments.insert(arguments.begin(), "brickyard-server");
    std::string text;
    auto options = ServerOptions::Parse(static_cast<int>(arguments.size()), arguments.data(), text);
    if (error) *error = text;
    return options;
}

TEST(ServerOptionsTest, ReadsEveryOption) {
    const auto options =
        Parse({"--port", "0", "--data", "/tmp/d", "--clock-offset", "-36h", "--delay", "250", "--failure-rate", "0.25",
               "--seed", "7", "--messages", "/tmp/m.json", "--bandwidth", "512"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    // No option sets the files folder here: it follows from the data folder. The messages file was
    // given and keeps its own path.
    EXPECT_EQ(options->filesDir, "/tmp/d/files");
    EXPECT_EQ(options->messagesFile, "/tmp/m.json");
    // The value -36h begins with a dash and must still be read as the value of the option before
    // it.
    EXPECT_EQ(options->clockOffsetSeconds, -36 * 3600);
    EXPECT_EQ(options->delayMillis, 250);
    EXPECT_DOUBLE_EQ(options->failureRate, 0.25);
    EXPECT_EQ(options->seed, 7u);
    EXPECT_EQ(options->bandwidthKilobytes, 512u);
    EXPECT_FALSE(options->help);
}

TEST(ServerOptionsTest, DurationsTakeAUnit) {
    // A bare number counts as seconds and a sign is optional: +2d is 2 * 86400 = 172800. An
    // unknown unit, an empty text or a unit without a number gives no value instead of 0.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"90", 90},  {"+2d", 172800},      {"-15m", -900},     {"3h", 10800},
        {"10s", 10}, {"1w", std::nullopt}, {"", std::nullopt}, {"d", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) EXPECT_EQ(ServerOptions::ParseDuration(text), seconds) << text;
}

TEST(ServerOptionsTest, RefusesBadValuesAndUnknownOptions) {
    // Covers values out of range, an option without its value, a text that is no duration and an
    // unknown option name.
    for (std::vector<const char*> bad : std::vector<std::vector<const char*>>{{"--port", "70000"},
                                                                              {"--port"},
                                                                              {"--failure-rate", "1.5"},
                                                                              {"--delay", "-1"},
                                                                              {"--bandwidth", "0"},
                                                                              {"--bandwidth", "-5"},
                                                                              {"--clock-offset", "soon"},
                                                                              {"--fast", "1"}}) {
        std::string error;
        EXPECT_FALSE(Parse(bad, &error)) << bad.front();
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(Parse({"--help"})->help);
}

} // namespace
} // namespace server
