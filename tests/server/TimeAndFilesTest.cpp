/*
 * Covers the time endpoint, file downloads and the options that make the server fail or slow down.
 * The tests use the plain fixture and its fixed clock, and fetch with simple GET requests that
 * carry no user headers. Options are handed over when the server is built, so tests that change
 * one stop the server, set it and start again.
 */
#include "tests/server/ServerFixture.h"

#include <chrono>
#include <fstream>

namespace server::testing {
namespace {

using TimeAndFilesTest = ServerFixture;

TEST_F(TimeAndFilesTest, TheTimeEndpointAnswersUtcTimeShiftedByTheOffset) {
    struct TimeCase {
        std::int64_t offsetSeconds;
        const char* text;
    };
    // Each offset counts from the fixed start and replaces the one before. Going back 36001
    // seconds from 10:00:00 lands one second before midnight; 7 days and 14 hours ahead lands
    // exactly on one.
    const TimeCase cases[] = {
        {0, "2024-03-04 10:00:00"},
        {86400, "2024-03-05 10:00:00"},
        {-36000 - 1, "2024-03-03 23:59:59"},
        {7 * 86400 + 14 * 3600, "2024-03-12 00:00:00"},
    };
    for (const TimeCase& shifted : cases) {
        server->clock().SetOffsetSeconds(shifted.offsetSeconds);
        auto reply = client->Get(settings.timePath);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->body, shifted.text);
    }
}

TEST_F(TimeAndFilesTest, DownloadsServeTheFilesFolderAndNothingOutsideIt) {
    std::filesystem::create_directories(options.filesDir + "/Android/1.0.11");
    std::ofstream(options.filesDir + "/Android/1.0.11/AndroidConfig.json") << R"({"version":1})";
    // The data folder is the parent of the files folder, so this file is one step above what may
    // be served. The paths below try that step plainly, percent-encoded and from inside an
    // existing folder.
    std::ofstream(options.dataDir + "/secret.txt") << "secret";

    auto file = client->Get(settings.downloadPrefix + "/Android/1.0.11/AndroidConfig.json");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->status, 200);
    EXPECT_EQ(file->body, R"({"version":1})");
    for (const char* outside : {"/../secret.txt", "/%2e%2e/secret.txt", "/Android/../../secret.txt"}) {
        auto refused = client->Get(settings.downloadPrefix + outside);
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->status, 200) << outside;
        EXPECT_EQ(refused->body.find("secret"), std::string::npos) << outside;
    }
}

TEST_F(TimeAndFilesTest, TheShippedAvatarVideosAreServedBesideTheFilesFolder) {
    for (const char* video : {"Icon_1002", "Banner_1002"}) {
        auto file = client->Get(settings.downloadPrefix + "/PC/1.0.11/CommonRes/Mp4/" + video + ".mp4");
        ASSERT_TRUE(file) << video;
        EXPECT_EQ(file->status, 200) << video;
        // An MP4 file starts with a four-byte box size followed by the box type, so the type is at
        // offset 4.
        EXPECT_EQ(file->body.substr(4, 4), "ftyp") << video << " is an MP4 file";
        EXPECT_EQ(file->get_header_value("Content-Type"), "video/mp4") << video;
    }
}

TEST_F(TimeAndFilesTest, AFailureRateOfOneAnswersEveryRequestWith503) {
    StopServer();
    options.failureRate = 1.0;
    StartServer();
    auto reply = client->Get(settings.timePath);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 503);
    EXPECT_EQ(Body(reply)["code"], 503);
}

TEST_F(TimeAndFilesTest, ABandwidthCapSendsAFileWholeButNoFasterThanTheCap) {
    StopServer();
    options.bandwidthKilobytes = 200;
    StartServer();
    std::string bytes(100 * 1024, '\0');
    // A changing pattern makes lost or swapped pieces visible, which a file of equal bytes would
    // hide.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    std::ofstream(options.filesDir + "/capped.bin", std::ios::binary) << bytes;
    const auto start = std::chrono::steady_clock::now();
    auto file = client->Get(settings.downloadPrefix + "/capped.bin");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->status, 200);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both 100 KB strings.
    EXPECT_TRUE(file->body == bytes);
    // The full transfer should take 100 / 200 = 0.5 seconds; the lower bound leaves a tenth of
    // that as slack.
    EXPECT_GE(seconds, 0.45); // 100 KB at 200 KB a second
}

} // namespace
} // namespace server::testing
