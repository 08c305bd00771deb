/*
 * Runs PatchOperation against a loopback server that hands out freshly packed content, and checks
 * the order of its steps, what it downloads and how it recovers from failures. The fixture packs
 * the content, turns each file into a server reply and listens to the status events, answering
 * them as a player would. Patch starts an operation and steps short frames until it is done. Tests
 * that need a failure replace the reply of one path, and start the operation themselves when they
 * must watch it midway. Three small tests ahead of these cover the progress label, the parsed
 * resource configuration and the store address.
 */
#include "engine/assets/AssetPackage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/testing/LoopbackServer.h"
#include "game/content/GameResourceConfig.h"
#include "game/content/GameUpdateMgr.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/HotUpdateMgr.h"
#include "game/content/PackageBuilder.h"
#include "game/content/PatchOperation.h"
#include "game/content/PatchWindow.h"
#include "game/tables/TableMgr.h"
#include "tests/game/content/ContentFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Game {
namespace {

namespace fs = std::filesystem;

// Test frames take no real time: short ones keep the transfers' idle time-outs well away.
constexpr float kFrame = 1e-3f;

TEST(PatchWindowLabelTest, ProgressLabelRoundsToAWholeNumberOnlyNearIt) {
    // 37.97 lies 0.03 from 38 and 12.04 lies 0.04 from 12, so both lose their decimals, while 37.5
    // lies halfway between whole numbers and keeps its decimal.
    const std::pair<float, const char*> cases[] = {{37.97f, "38%"},  {37.5f, "37.5%"}, {38.5f, "38.5%"},
                                                   {100.0f, "100%"}, {0.0f, "0%"},     {12.04f, "12%"}};
    for (const auto& [progress, label] : cases) EXPECT_EQ(PatchWindow::ProgressLabel(progress), label) << progress;
}

TEST(GameResourceConfigTest, ForcedUpdateOnlyForTheTextOneAndAVersionStrictlyBelow) {
    // Asked for version 16: a maximum of 17 forces the update, an equal 16 does not. The flag must
    // be the text "1", so "true" or a missing flag forces nothing even with a maximum of 99.
    const std::pair<const char*, bool> cases[] = {{R"({"StrongUpdate":"1","MaxUpdateVersion":17})", true},
                                                  {R"({"StrongUpdate":"1","MaxUpdateVersion":16})", false},
                                                  {R"({"StrongUpdate":"true","MaxUpdateVersion":99})", false},
                                                  {R"({"MaxUpdateVersion":99})", false}};
    for (const auto& [text, forced] : cases) {
        std::optional<GameResourceConfig> config = GameResourceConfig::Parse(text);
        ASSERT_TRUE(config) << text;
        EXPECT_EQ(config->IsForcedUpdate(16), forced) << text;
        // None of the texts has a MaxChapterId, and a missing one reads as 0 instead of failing
        // the parse.
        EXPECT_EQ(config->MaxChapterId, 0) << text;
    }
    EXPECT_FALSE(GameResourceConfig::Parse("not json"));
    // This is valid JSON but an array, and only an object is accepted as a configuration.
    EXPECT_FALSE(GameResourceConfig::Parse("[1]"));
}

TEST(GameUpdateMgrTest, StoreAddressOpensOnlyHttpsOnAnAllowedHostOrTheStoreScheme) {
    // A refused address is replaced by the built-in one, so this is what the refused cases are
    // compared with.
    const std::string builtIn = GameUpdateMgr::SafeStoreUrl("");
    ASSERT_NE(builtIn.find("https://play.google.com/"), std::string::npos);
    // The host has to match as a whole: the allowed name at the start of a longer host, or in the
    // query of another one, does not count. The right host over plain http is refused as well.
    const std::pair<const char*, bool> cases[] = {{"https://play.google.com/store/apps/details?id=x", true},
                                                  {"market://details?id=x", true},
                                                  {"http://play.google.com/store", false},
                                                  {"https://play.google.com.evil.example/x", false},
                                                  {"https://evil.example/?play.google.com", false},
                                                  {"javascript:alert(1)", false}};
    for (const auto& [address, kept] : cases)
        EXPECT_EQ(GameUpdateMgr::SafeStoreUrl(address), kept ? std::string(address) : builtIn) << address;
}

// Packed content served by a loopback server the way the development server serves it.
class PatchFlowTest : public Testing::ContentFixture {
protected:
    PatchFlowTest() {
        tables_.LoadTables(tables_.GetTableList());
        packed_ = engine.dataPath() + "/packed";
        EXPECT_EQ(PackageBuilder(tables_).Build(engine::Resources::contentDirectory() + "/Resources", packed_), 7);
        for (const auto& entry : fs::recursive_directory_iterator(packed_)) {
            if (!entry.is_regular_file()) continue;
            // Binary mode keeps the bytes exactly as packed; a text conversion could change a
            // file's size and content.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream body;
            body << in.rdbuf();
            engine::testing::LoopbackReply reply;
            reply.body = body.str();
            // The path relative to the packed root, with forward slashes, becomes the request
            // path. For example, PC/1.0.11/CommonRes/Chapter1/Chapter1.version is served under
            // /downloadFile/ followed by that same path.
            server_.SetReply("/downloadFile/" + fs::relative(entry.path(), packed_).generic_string(), reply);
        }
        // Has to be set before a patch starts, so that its requests go to the loopback server.
        HotUpdateConfig::OverrideDownloadFileUrl(server_.Url("/downloadFile"));
        // The listener captures this, so it must be removed before the fixture is gone; the
        // destructor does that. Answers are given from inside the event, which lets a patch run
        // through without the test stepping in. A failed version request gets no answer here, and
        // one of the tests depends on that.
        listener_ = PatchStatusEvents::AddListener([this](const PatchStatus& status) {
            if (status.kind == PatchStatus::Kind::StepChanged) steps_.push_back(status.stepText);
            // Answers as the patch window does: begin a found download, retry what failed.
            if (status.kind == PatchStatus::Kind::FilesFound) status.operation->Answer(PatchEvents::BeginDownload);
            if (status.kind == PatchStatus::Kind::FileDownloadFailed)
                status.operation->Answer(PatchEvents::RetryDownload);
        });
    }
    ~PatchFlowTest() override {
        // The listener and the address override live outside the fixture and would otherwise carry
        // over into the next test.
        PatchStatusEvents::RemoveListener(listener_);
        HotUpdateConfig::OverrideDownloadFileUrl(std::nullopt);
    }

    // The last argument tells whether the package has a common folder, which is true for all but
    // InitialResTable. The loop is bounded so that a stuck patch cannot hang the run: 2,000,000
    // frames of 1 ms are 2000 s of game time. After that the operation is returned as it stands,
    // and the caller checks Succeeded.
    std::shared_ptr<PatchOperation> Patch(const std::string& name, bool onlyInit) {
        auto operation =
            std::make_shared<PatchOperation>(name, engine::PackagePlayMode::Host, onlyInit, name != "InitialResTable");
        engine::AssetOperation::StartOperation(operation);
        for (int i = 0; i < 2000000 && !operation->IsDone(); ++i) engine.Step(1, kFrame);
        return operation;
    }

    TableMgr tables_;
    std::string packed_;
    engine::testing::LoopbackServer server_;
    int listener_ = 0;
    // Texts of the steps in the order they were reported. A test clears the list between two
    // patches to see the second one alone.
    std::vector<std::string> steps_;
};

TEST_F(PatchFlowTest, AFullPatchDownloadsThePackageThenASecondPatchFindsNothingToDownload) {
    auto first = Patch("Chapter1", false);
    ASSERT_TRUE(first->Succeeded());
    // The first three steps share one text, so the same line is expected three times in a row.
    const std::vector<std::string> begin{"Check For Updates！", "Check For Updates！", "Check For Updates！",
                                         "CreateDownloader", "Start DownLoad！"};
    const std::vector<std::string> end{"Start DownLoad！", "Update Complete", "Complete！", "StartGame"};
    // "Start DownLoad！" closes one list and opens the other and may be a single entry, so at least
    // 5 + 4 - 1 = 8 steps are needed. The check also keeps both comparisons below inside steps_.
    ASSERT_GE(steps_.size(), begin.size() + end.size() - 1);
    EXPECT_TRUE(std::equal(begin.begin(), begin.end(), steps_.begin()));
    // Walking both lists backwards compares the last steps, however many download steps were
    // reported in the middle.
    EXPECT_TRUE(std::equal(end.rbegin(), end.rend(), steps_.rbegin()));
    EXPECT_FALSE(engine::AssetPackage::Find("Chapter1")->IsNeedDownloadFromRemote("ModelRoot1001"));
    steps_.clear();
    ASSERT_TRUE(Patch("Chapter1", false)->Succeeded());
    EXPECT_EQ(steps_.back(), "StartGame");
    // The files of the first patch are still there, so the second one succeeds without entering
    // the download step.
    EXPECT_EQ(std::count(steps_.begin(), steps_.end(), "Start DownLoad！"), 0);
}

TEST_F(PatchFlowTest, AnOnlyInitPatchNeverDownloadsAndTheConfigurationPackageHasNoCommonFolder) {
    ASSERT_TRUE(Patch("Chapter2", true)->Succeeded());
    EXPECT_EQ(std::count(steps_.begin(), steps_.end(), "CreateDownloader"), 0);
    // The manifest is known after an only-init patch, yet the model itself still has to be
    // fetched.
    EXPECT_TRUE(engine::AssetPackage::Find("Chapter2")->IsNeedDownloadFromRemote("ModelRoot2001"));
    ASSERT_TRUE(Patch("InitialResTable", false)->Succeeded());
    // Set as soon as one request for the configuration package goes through the common folder.
    // Requests for Chapter2 are skipped, since those do use it.
    bool askedCommon = false;
    for (const auto& request : server_.Requests())
        if (request.path.find("InitialResTable") != std::string::npos)
            askedCommon |= request.path.find("CommonRes") != std::string::npos;
    EXPECT_FALSE(askedCommon);
}

TEST_F(PatchFlowTest, AFailedVersionRequestWaitsForItsAnswerAndTheRetryReachesOnlyItsOwnOperation) {
    engine::testing::LoopbackReply missing;
    missing.status = 404;
    server_.SetReply("/downloadFile/PC/1.0.11/CommonRes/Chapter1/Chapter1.version", missing);
    std::vector<PatchOperation*> failedOps;
    const int failures = PatchStatusEvents::AddListener([&](const PatchStatus& status) {
        if (status.kind == PatchStatus::Kind::VersionRequestFailed) failedOps.push_back(status.operation);
    });
    // Started by hand and not through Patch, which would step on to its frame limit while the
    // operation waits for an answer.
    auto failing = std::make_shared<PatchOperation>("Chapter1", engine::PackagePlayMode::Host, true, true);
    auto other = std::make_shared<PatchOperation>("Chapter2", engine::PackagePlayMode::Host, true, true);
    engine::AssetOperation::StartOperation(failing);
    for (int i = 0; i < 2000000 && failedOps.empty(); ++i) engine.Step(1, kFrame);
    ASSERT_EQ(failedOps.size(), 1u);
    EXPECT_EQ(failedOps[0], failing.get());
    // The operation stays on the failed node, so the retry can repeat the request from there.
    EXPECT_EQ(failing->CurrentNode(), PatchOperation::Node::PatchStateRequestVersion);
    other->Answer(PatchEvents::RetryRequestVersion); // not started: nothing happens
    EXPECT_EQ(other->Step(), PatchOperation::PatchStep::None);
    // The good reply is rebuilt from the packed file, because the 404 has replaced the one the
    // fixture set up.
    std::ifstream in(packed_ + "/PC/1.0.11/CommonRes/Chapter1/Chapter1.version");
    std::string version;
    in >> version;
    engine::testing::LoopbackReply fixed;
    fixed.body = version;
    server_.SetReply("/downloadFile/PC/1.0.11/CommonRes/Chapter1/Chapter1.version", fixed);
    // The reply is put right before the answer is given; otherwise the retry would meet the 404
    // again.
    failing->Answer(PatchEvents::RetryRequestVersion);
    for (int i = 0; i < 2000000 && !failing->IsDone(); ++i) engine.Step(1, kFrame);
    EXPECT_TRUE(failing->Succeeded());
    PatchStatusEvents::RemoveListener(failures);
}

TEST_F(PatchFlowTest, ACachedFileDamagedAtItsSizeIsDownloadedAgainInTheNextSession) {
    ASSERT_TRUE(Patch("Chapter1", false)->Succeeded());
    const engine::PackageFile& file = engine::AssetPackage::Find("Chapter1")->Manifest()->files.front();
    fs::path cached;
    // The packed output lies under the same data path and holds a file of the same name, so
    // matches inside packed_ are skipped to find the downloaded copy.
    for (const auto& entry : fs::recursive_directory_iterator(engine.dataPath()))
        if (entry.path().generic_string().ends_with("/" + file.name) &&
            !entry.path().generic_string().starts_with(packed_))
            cached = entry.path();
    ASSERT_FALSE(cached.empty());
    std::string bytes;
    {
        std::ifstream in(cached, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // XOR with a nonzero value is sure to change the byte. As the size stays the same, a
    // comparison of sizes would not notice the damage.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a); // same size, other bytes
    // The unnamed stream closes at the end of the statement, so the damaged bytes are on disk
    // before the next session reads them.
    std::ofstream(cached, std::ios::binary | std::ios::trunc) << bytes;

    // Drops the packages held in memory; the cached files stay on disk and have to be checked
    // anew.
    engine::AssetPackage::DestroyAll(); // the next session
    steps_.clear();
    ASSERT_TRUE(Patch("Chapter1", false)->Succeeded());
    EXPECT_EQ(std::count(steps_.begin(), steps_.end(), "Start DownLoad！"), 1);
    std::ifstream again(cached, std::ios::binary);
    const std::string restored((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    // Read from the same path as before: the damaged copy was replaced in place by one of equal
    // size.
    EXPECT_NE(restored, bytes);
    EXPECT_EQ(restored.size(), bytes.size());
}

TEST_F(PatchFlowTest, ARefusedFileBacksOffBeforeEachNewTry) {
    ASSERT_TRUE(Patch("Chapter1", true)->Succeeded()); // the manifest, to name a file
    const std::string refusedFile = engine::AssetPackage::Find("Chapter1")->Manifest()->files.front().name;
    engine::testing::LoopbackReply refused;
    refused.status = 403;
    const std::string refusedPath = "/downloadFile/PC/1.0.11/CommonRes/Chapter1/" + refusedFile;
    server_.SetReply(refusedPath, refused);
    int failures = 0;
    // This listener only counts. The fixture's own listener answers each failure with a retry,
    // which keeps the patch going to the fourth one.
    const int counting = PatchStatusEvents::AddListener([&](const PatchStatus& status) {
        if (status.kind == PatchStatus::Kind::FileDownloadFailed) ++failures;
    });
    auto patch = std::make_shared<PatchOperation>("Chapter1", engine::PackagePlayMode::Host, false, true);
    engine::AssetOperation::StartOperation(patch);
    // Taken before the first frame, so the measured span covers the first try and all the waits.
    const double start = engine::Time::unscaledTimeAsDouble();
    for (int i = 0; i < 20000000 && failures < 4; ++i) engine.Step(1, kFrame);
    // Removed before the assertion below, which may leave the test early, because the listener
    // refers to the local counter.
    PatchStatusEvents::RemoveListener(counting);
    ASSERT_EQ(failures, 4);
    // Tries at 0 s, then 1, 2 and 4 s after each failure: at least 7 s before the fourth failure.
    EXPECT_GE(engine::Time::unscaledTimeAsDouble() - start, 7.0);
    const auto requests = server_.Requests();
    const auto asked =
        std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path == refusedPath; });
    EXPECT_LE(asked, 4 * 4); // each try with its three retries
}

} // namespace
} // namespace Game
