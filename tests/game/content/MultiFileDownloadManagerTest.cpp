/*
 * Runs MultiFileDownloadManager against a local server and checks what it leaves on disk, how many
 * downloads it runs at once and how requests for one path share an outcome. Serve prepares a
 * reply, Add queues a request whose callback fills an optional, and StepUntil advances the engine
 * until that optional is set. An empty optional means still pending, as distinct from false for
 * failed. Files go to a folder under the test engine's data path.
 */
#include "game/content/MultiFileDownloadManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestEngine.h"
#include "engine/text/Crypto.h"
#include "engine/text/Sha256.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace Game {
namespace {

namespace fs = std::filesystem;

// An absent file and an empty one both give an empty string, so a test that must tell them apart
// asks fs::exists.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // Overwrites any earlier content. The temporary stream closes at the end of this statement, so
    // the bytes are written before the caller goes on.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Gives the SHA-256 of the bytes as hex text, the form in which a request carries its expected
// hash.
std::string Hex(const std::string& text) {
    return engine::crypto::Sha256Hex(
               engine::crypto::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
        .Value();
}

class MultiFileDownloadManagerTest : public ::testing::Test {
protected:
    MultiFileDownloadManagerTest() {
        manager_ = engine::GameObject::Create("Downloads")->AddComponent<MultiFileDownloadManager>();
        folder_ = fs::path(engine_.dataPath()) / "MP4";
    }

    // A delay holds the reply back, which gives a test time to look at the state while the
    // download is unfinished.
    void Serve(const std::string& name, std::string body, double delaySeconds = 0.0) {
        engine::testing::LoopbackReply reply;
        reply.body = std::move(body);
        reply.delaySeconds = delaySeconds;
        server_.SetReply("/" + name, reply);
    }

    // Queues `name`; the outcome lands in `outcome` when it completes.
    void Add(const std::string& name, std::optional<bool>& outcome, std::int64_t size = -1, std::string sha = {}) {
        MultiFileDownloadManager::DownloadRequest request;
        request.url = server_.Url("/" + name);
        request.localFilePath = (folder_ / name).string();
        request.expectedSize = size;
        request.sha256 = std::move(sha);
        // Holds a reference to `outcome`, so the caller's variable has to live until the download
        // ends or the manager is destroyed.
        request.onCompleted = [&outcome](bool ok, const std::string&) { outcome = ok; };
        manager_->AddDownloadRequest(std::move(request));
    }

    bool StepUntil(const std::function<bool()>& done) {
        // The step limit makes a download that never ends fail the test instead of hanging it. The
        // condition is asked once more at the end, so one met by the last step still counts.
        for (int i = 0; i < 2000000 && !done(); ++i) engine_.Step(1, 1e-3f);
        return done();
    }

    engine::testing::TestEngine engine_;
    engine::testing::LoopbackServer server_;
    // Owned by its game object and not by the fixture; the last test destroys it early through
    // that object.
    MultiFileDownloadManager* manager_ = nullptr;
    fs::path folder_;
};

TEST_F(MultiFileDownloadManagerTest, ThreeRunAtOnceAndTheFourthStartsWhenOneEnds) {
    std::optional<bool> outcomes[4];
    for (int i = 0; i < 4; ++i) {
        // The first reply comes at once and the others after 0.3 seconds, so v0 ends first and
        // frees a place for v3. Body lengths run from 1000 to 1003, so a mix-up between files
        // would show.
        Serve("v" + std::to_string(i) + ".mp4", std::string(1000 + i, 'v'), i == 0 ? 0.0 : 0.3);
        Add("v" + std::to_string(i) + ".mp4", outcomes[i]);
    }
    // Read before any frame is stepped: adding a request starts it at once while there is room,
    // and the fourth stays in the queue.
    EXPECT_EQ(manager_->Running(), 3);
    // A path counts as busy while it is still queued, not just once its download runs.
    EXPECT_TRUE(MultiFileDownloadManager::IsBusy((folder_ / "v3.mp4").string()));
    ASSERT_TRUE(StepUntil([&] { return outcomes[0].has_value(); }));
    // v3 can start only after v0 has ended, and its own reply is held back as well, so it must
    // still be pending here.
    EXPECT_FALSE(outcomes[3].has_value());
    ASSERT_TRUE(StepUntil([&] { return outcomes[3].has_value(); }));
    ASSERT_TRUE(StepUntil([&] { return outcomes[1] && outcomes[2]; }));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(outcomes[i], true) << i;
        EXPECT_EQ(ReadAll(folder_ / ("v" + std::to_string(i) + ".mp4")), std::string(1000 + i, 'v')) << i;
    }
    EXPECT_EQ(manager_->Running(), 0);
}

TEST_F(MultiFileDownloadManagerTest, APresentFileCountsAsDownloadedOnlyWhenItMatchesItsExpectedSizeAndHash) {
    // An MP4 file carries the type mark "ftyp" in bytes 4 to 7, after a four-byte length. This
    // sample is 18 bytes long.
    const std::string good = "....ftypisom-video";
    struct Case {
        const char* what;
        std::string present;
        std::int64_t size;
        std::string sha;
        bool fetched;
    };
    // The first two files are accepted as they are. The others fail one test each: 8 bytes where
    // 18 are expected, 18 bytes with another hash, the right size without the mark, and no content
    // at all.
    const Case cases[] = {{"matching size", good, static_cast<std::int64_t>(good.size()), "", false},
                          {"matching hash", good, -1, Hex(good), false},
                          {"ftyp box but cut short", "....ftyp", static_cast<std::int64_t>(good.size()), "", true},
                          {"same size, other bytes", "....ftypisom-vidxx", -1, Hex(good), true},
                          {"no file type box", "....mdatisom-video", static_cast<std::int64_t>(good.size()), "", true},
                          {"empty", "", -1, "", true}};
    Serve("clip.mp4", good);
    for (const Case& each : cases) {
        WriteAll(folder_ / "clip.mp4", each.present);
        // The server's count runs on over all cases, so each case looks at the difference.
        const std::size_t before = server_.RequestCount();
        std::optional<bool> outcome;
        Add("clip.mp4", outcome, each.size, each.sha);
        ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); })) << each.what;
        EXPECT_EQ(outcome, true) << each.what;
        EXPECT_EQ(server_.RequestCount() - before, each.fetched ? 1u : 0u) << each.what;
        // An accepted file must be left untouched, and a rejected one must end up with the served
        // body.
        EXPECT_EQ(ReadAll(folder_ / "clip.mp4"), each.fetched ? good : each.present) << each.what;
    }
}

TEST_F(MultiFileDownloadManagerTest, ARequestForAPathAlreadyQueuedReportsThatDownloadsRealOutcome) {
    for (bool served : {false, true}) {
        const std::string name = served ? "there.mp4" : "missing.mp4";
        // Without a prepared reply the download of missing.mp4 fails, so the loop covers both
        // outcomes.
        if (served) Serve(name, "video", 0.1);
        std::optional<bool> first, second;
        Add(name, first);
        Add(name, second);
        // The second request must not be answered early, because the result of the download it
        // shares is not known yet.
        EXPECT_FALSE(second.has_value()) << name;
        ASSERT_TRUE(StepUntil([&] { return first && second; })) << name;
        EXPECT_EQ(first, served) << name;
        EXPECT_EQ(second, served) << name;
        EXPECT_EQ(fs::exists(folder_ / name), served) << name;
        EXPECT_FALSE(MultiFileDownloadManager::IsBusy((folder_ / name).string())) << name;
    }
    // Four requests for two paths reach the server twice, once per path.
    EXPECT_EQ(server_.RequestCount(), 2u);
}

TEST_F(MultiFileDownloadManagerTest, AWrongOrOverlongBodyFailsAndLeavesTheOldFileWhole) {
    const std::string expected = "the right video";
    struct Case {
        const char* what;
        std::string served;
    };
    // The expected body has 15 bytes. "the wrong video" is just as long, so only the hash can
    // reject it, while the other two, with 1048576 and 3 bytes, already differ in size.
    const Case cases[] = {
        {"longer than expected", std::string(1 << 20, 'x')}, {"other bytes", "the wrong video"}, {"cut short", "the"}};
    for (const Case& each : cases) {
        WriteAll(folder_ / "old.mp4", "old");
        Serve("old.mp4", each.served);
        std::optional<bool> outcome;
        Add("old.mp4", outcome, static_cast<std::int64_t>(expected.size()), Hex(expected));
        ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); })) << each.what;
        EXPECT_EQ(outcome, false) << each.what;
        EXPECT_EQ(ReadAll(folder_ / "old.mp4"), "old") << each.what;
        // A failed download must also clear away its partial file, which sits beside the target
        // with .tmp added to the name.
        EXPECT_FALSE(fs::exists(folder_ / "old.mp4.tmp")) << each.what;
    }
}

TEST_F(MultiFileDownloadManagerTest, TheOldFileIsReplacedOnlyOnceTheNewBodyIsWhole) {
    WriteAll(folder_ / "swap.mp4", "old");
    Serve("swap.mp4", "new video", 0.2);
    std::optional<bool> outcome;
    float progress = -1.0f;
    MultiFileDownloadManager::DownloadRequest request;
    request.url = server_.Url("/swap.mp4");
    request.localFilePath = (folder_ / "swap.mp4").string();
    // The length of "new video".
    request.expectedSize = 9;
    request.onProgress = [&progress](float value) { progress = value; };
    request.onCompleted = [&outcome](bool ok, const std::string&) { outcome = ok; };
    manager_->AddDownloadRequest(std::move(request));
    // Stops once the request has reached the server but its reply is still held back, the moment
    // at which the old file must be in place.
    ASSERT_TRUE(StepUntil([&] { return server_.RequestCount() == 1; }));
    EXPECT_EQ(ReadAll(folder_ / "swap.mp4"), "old");
    // The value starts at -1, so anything from 0 up shows that progress was reported before the
    // download ended.
    EXPECT_GE(progress, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(ReadAll(folder_ / "swap.mp4"), "new video");
}

TEST_F(MultiFileDownloadManagerTest, DestroyingTheComponentReportsItsUnfinishedDownloadsAsFailed) {
    Serve("late.mp4", "late", 0.5);
    std::optional<bool> running, waiting;
    Add("late.mp4", running);
    // Same path as the request above, so this one waits for that download's outcome and must be
    // told of the failure too.
    Add("late.mp4", waiting);
    // Destroys the component within this call, and no frame is stepped afterwards, so both
    // callbacks have to run before it returns.
    engine::Object::DestroyImmediate(manager_->gameObject());
    EXPECT_EQ(running, false);
    EXPECT_EQ(waiting, false);
    // IsBusy is static and answers without a component, so destruction must also take the path off
    // the shared record, or it would count as busy for good.
    EXPECT_FALSE(MultiFileDownloadManager::IsBusy((folder_ / "late.mp4").string()));
}

} // namespace
} // namespace Game
