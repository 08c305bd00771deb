/*
 * Takes asset packages through their whole life against a loopback server: parsing the manifest,
 * asking for the version, downloading, caching, loading and unloading. The fixture keeps a map of
 * file names and bodies, derives the manifest from it and serves both; a test then changes single
 * replies to make one step fail. The usual order is Package(), UpdateToServerVersion(), then
 * DownloadAll() or a load, as each builds on the one before. Waiting for an operation means
 * stepping engine frames, whose length decides how soon time-outs are reached.
 */
#include "engine/assets/AssetPackage.h"
#include "engine/assets/PackageTextRequest.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestEngine.h"
#include "engine/text/Crypto.h"
#include "engine/text/Sha256.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Hex(const std::string& text) {
    return crypto::Sha256Hex(crypto::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())).Value();
}

// A long delay makes the server play silent: the time-out tests hold a reply back for 600 seconds,
// far past the five seconds they allow.
testing::LoopbackReply Reply(std::string body, double delaySeconds = 0.0) {
    testing::LoopbackReply reply;
    reply.body = std::move(body);
    reply.delaySeconds = delaySeconds;
    return reply;
}

// Binary mode keeps the bytes as stored, so they compare exactly with the served body. A file that
// cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A package "Pack" version "2" served by a loopback server: its version file, manifest and files.
class AssetPackageTest : public ::testing::Test {
protected:
    // The files are put before Serve(), which builds the manifest from them. The second one lies
    // in a sub-folder, so the cache has to create folders too.
    void SetUp() override {
        Put("a.txt", "alpha");
        Put("sub/b.txt", std::string(5000, 'b'));
        cache_ = harness_.dataPath() + "/Packages/Pack";
        Serve();
    }

    void Put(const std::string& name, const std::string& body) { files_[name] = body; }

    // Sizes and hashes come from the bodies, so an unchanged reply matches its entry. An asset's
    // location is the file name without folder and extension: "sub/b.txt" is loaded as "b". Two
    // files with the same stem would overwrite each other in the asset map.
    PackageManifest Manifest() const {
        PackageManifest manifest;
        manifest.package = "Pack";
        manifest.version = "2";
        for (const auto& [name, body] : files_) {
            manifest.files.push_back({name, static_cast<std::int64_t>(body.size()), Hex(body), {"Pack"}});
            manifest.assets[fs::path(name).stem().string()] = name;
        }
        return manifest;
    }

    // An empty text means the manifest built from files_, so a test that puts another file must
    // call this again. The version reply ends in a line break while the manifest is served as
    // Pack_2.json: the break has to be dropped before that name is formed.
    void Serve(const std::string& manifestText = {}) {
        server_.SetReply("/pkg/Pack.version", Reply("2\n"));
        server_.SetReply("/pkg/Pack_2.json", Reply(manifestText.empty() ? Manifest().ToJson() : manifestText));
        for (const auto& [name, body] : files_) server_.SetReply("/pkg/" + name, Reply(body));
    }

    // After DestroyAll() a further call sets up a new package over the same cache folder, as a
    // second run would. Initialize is expected to have succeeded on return, with no frame stepped.
    AssetPackage& Package() {
        AssetPackage& package = AssetPackage::FindOrCreate("Pack");
        AssetPackage::InitParameters params;
        params.mode = PackagePlayMode::Host;
        params.mainAddress = server_.Url("/pkg");
        params.fallbackAddress = params.mainAddress;
        params.cacheFolder = cache_;
        EXPECT_TRUE(package.Initialize(params)->Succeeded());
        return package;
    }

    // Steps frames of `delta` seconds until the operation ends (at most `frames`).
    // Test frames take no real time: short ones keep the idle time-outs away from slow answers.
    bool Wait(const AssetOperation& operation, int frames = 2000000, float delta = 1e-3f) {
        // True means ended, not succeeded, so callers check Succeeded() as well. The default
        // limits allow 2,000,000 frames of a millisecond, or 2000 engine seconds.
        for (int i = 0; i < frames && !operation.IsDone(); ++i) harness_.Step(1, delta);
        return operation.IsDone();
    }

    // The version has to come first, as its text names the manifest to fetch.
    bool UpdateToServerVersion(AssetPackage& package) {
        auto version = package.RequestPackageVersion(60.0f);
        if (!Wait(*version) || !version->Succeeded()) return false;
        auto manifest = package.UpdatePackageManifest(version->Text(), 60.0f);
        return Wait(*manifest) && manifest->Succeeded();
    }

    // Gives false when a file could not be had; the reasons are collected in errors as "file:
    // error". The callback is set before the download begins so that an early error is not missed.
    bool DownloadAll(AssetPackage& package, std::vector<std::string>* errors = nullptr,
                     PackageDownloader::Limits limits = {}, float delta = 1e-3f) {
        auto downloader = package.CreateResourceDownloader("Pack", limits);
        downloader->onDownloadError = [errors](const std::string& file, const std::string& error) {
            if (errors) errors->push_back(file + ": " + error);
        };
        downloader->BeginDownload();
        return Wait(*downloader, 2000000, delta) && downloader->Succeeded();
    }

    testing::TestEngine harness_;
    testing::LoopbackServer server_;
    // Package-relative name to body, the one source for both manifest and replies.
    std::map<std::string, std::string> files_;
    std::string cache_;
};

TEST(PackageManifestTest, RejectsFileNamesThatLeaveThePackageFolder) {
    // Covers parent steps at the start and in the middle, a rooted path, drive letters, a
    // backslash, an empty name, an empty segment and a dot segment. Each gets its own manifest, so
    // the failure message tells which form was accepted.
    for (const char* name : {"../x", "/etc/passwd", "a/../../x", "C:/x", "c:x", "a\\b", "", "a//b", "./a"}) {
        PackageManifest manifest;
        manifest.package = "P";
        manifest.version = "1";
        manifest.files.push_back({name, 1, "00", {}});
        EXPECT_FALSE(PackageManifest::Parse(manifest.ToJson())) << name;
    }
    EXPECT_TRUE(PackageManifest::IsSafeFileName("Models/ModelRoot1001.json"));
}

TEST(PackageManifestTest, RejectsAnAssetNamingAnUnlistedFileAndMalformedText) {
    PackageManifest manifest;
    manifest.package = "P";
    manifest.version = "1";
    manifest.assets["x"] = "../x";
    EXPECT_FALSE(PackageManifest::Parse(manifest.ToJson()));
    EXPECT_FALSE(PackageManifest::Parse("{\"package\":\"P\"}"));
    EXPECT_FALSE(PackageManifest::Parse("not json"));
}

TEST_F(AssetPackageTest, HostModeDownloadsVerifiesAndLoadsEveryTaggedFile) {
    AssetPackage& package = Package();
    ASSERT_TRUE(UpdateToServerVersion(package));
    EXPECT_TRUE(package.IsNeedDownloadFromRemote("a"));
    ASSERT_TRUE(DownloadAll(package));
    EXPECT_FALSE(package.IsNeedDownloadFromRemote("a"));
    EXPECT_EQ(ReadAll(fs::path(cache_) / "sub/b.txt"), files_["sub/b.txt"]);
    auto handle = package.LoadAssetSync("a", typeid(TextAsset));
    auto* text = dynamic_cast<TextAsset*>(handle->AssetObject());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "alpha");
}

TEST_F(AssetPackageTest, AVersionRequestCarriesATimeStampAndASecondRunDownloadsNothing) {
    AssetPackage& package = Package();
    ASSERT_TRUE(UpdateToServerVersion(package));
    ASSERT_TRUE(DownloadAll(package));
    // The server's first request is the one for the version file; its stamp travels in the query.
    EXPECT_FALSE(server_.Requests().front().query.empty());
    // Forgets the packages in memory but leaves the cache folder. The new package is not updated,
    // so its manifest can only come from that folder.
    AssetPackage::DestroyAll();
    AssetPackage& again = Package();
    ASSERT_NE(again.Manifest(), nullptr);
    EXPECT_EQ(again.CreateResourceDownloader("Pack", {})->TotalDownloadCount(), 0);
}

TEST_F(AssetPackageTest, AManifestNamingAFileOutsideTheCacheIsRefusedAndNothingIsWritten) {
    PackageManifest manifest = Manifest();
    // Size and hash are right for "bad", which leaves the name as the reason for the refusal.
    manifest.files.push_back({"../escape.txt", 3, Hex("bad"), {"Pack"}});
    Serve(manifest.ToJson());
    AssetPackage& package = Package();
    EXPECT_FALSE(UpdateToServerVersion(package));
    EXPECT_EQ(package.Manifest(), nullptr);
    EXPECT_FALSE(fs::exists(fs::path(cache_).parent_path() / "escape.txt"));
}

TEST_F(AssetPackageTest, AFileWhoseHashOrSizeIsWrongNeverEntersTheCacheNorReplacesAGoodFile) {
    struct Case {
        const char* what;
        std::string served;
    };
    // The listed body is "alpha", five bytes. "alphA" has the same size, so only the hash tells it
    // apart; the others have 2 and 1,048,576 bytes.
    const Case cases[] = {
        {"same size, other bytes", "alphA"}, {"cut half-way", "al"}, {"longer than listed", std::string(1 << 20, 'a')}};
    for (const Case& each : cases) {
        AssetPackage::DestroyAll();
        fs::remove_all(cache_);
        AssetPackage& package = Package();
        ASSERT_TRUE(UpdateToServerVersion(package));
        ASSERT_TRUE(DownloadAll(package));
        fs::path cached = fs::path(cache_) / "a.txt";
        // One byte instead of five gets the file queued again. The length also serves as a mark:
        // still one byte after the failed download means that the wrong body did not replace it.
        fs::resize_file(cached, 1); // a damaged cached copy to be replaced
        server_.SetReply("/pkg/a.txt", Reply(each.served));
        std::vector<std::string> errors;
        // One retry is allowed, yet one error is expected: a file is reported once, not per try.
        EXPECT_FALSE(DownloadAll(package, &errors, {10, 1, 60.0f})) << each.what;
        ASSERT_EQ(errors.size(), 1u) << each.what;
        EXPECT_EQ(fs::file_size(cached), 1u) << each.what;
        EXPECT_FALSE(fs::exists(cached.string() + ".part")) << each.what;
        server_.SetReply("/pkg/a.txt", Reply("alpha"));
        EXPECT_TRUE(DownloadAll(package)) << each.what;
        EXPECT_EQ(ReadAll(cached), "alpha") << each.what;
    }
}

TEST_F(AssetPackageTest, AServerThatDoesNotAnswerTimesOutOnEngineTimeAndIsRetried) {
    AssetPackage& package = Package();
    ASSERT_TRUE(UpdateToServerVersion(package));
    ASSERT_TRUE(DownloadAll(package));
    // With sub/b.txt still cached, a.txt is the one file to fetch, hence one error below.
    fs::remove(fs::path(cache_) / "a.txt");
    server_.SetReply("/pkg/a.txt", Reply("alpha", 600.0));
    std::vector<std::string> errors;
    const double start = Time::unscaledTimeAsDouble();
    EXPECT_FALSE(DownloadAll(package, &errors, {10, 2, 5.0f}, 1.0f));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("time-out"), std::string::npos);
    EXPECT_GE(Time::unscaledTimeAsDouble() - start, 15.0); // three tries of five seconds
}

TEST_F(AssetPackageTest, AVersionRequestToASilentServerFailsAfterItsTimeOut) {
    server_.SetReply("/pkg/Pack.version", Reply("2", 600.0));
    AssetPackage& package = Package();
    auto version = package.RequestPackageVersion(5.0f);
    // Twenty one-second frames leave ample room for the five-second time-out; a request still
    // running after them fails here.
    ASSERT_TRUE(Wait(*version, 20, 1.0f));
    EXPECT_FALSE(version->Succeeded());
}

TEST_F(AssetPackageTest, ClearingTheCacheRemovesFilesTheManifestNoLongerLists) {
    AssetPackage& package = Package();
    ASSERT_TRUE(UpdateToServerVersion(package));
    ASSERT_TRUE(DownloadAll(package));
    std::ofstream(fs::path(cache_) / "old.txt") << "old";
    EXPECT_TRUE(package.ClearUnusedCacheFiles()->Succeeded());
    EXPECT_FALSE(fs::exists(fs::path(cache_) / "old.txt"));
    EXPECT_TRUE(fs::exists(fs::path(cache_) / "a.txt"));
    // The saved manifest is not among the files it lists, but must survive the clearing, as a
    // later run starts from it.
    EXPECT_TRUE(fs::exists(fs::path(cache_) / "Pack.manifest.json"));
}

TEST_F(AssetPackageTest, AnAsyncLoadEndsInALaterFrameAndUnusedAssetsUnload) {
    AssetPackage& package = Package();
    ASSERT_TRUE(UpdateToServerVersion(package));
    ASSERT_TRUE(DownloadAll(package));
    auto handle = package.LoadAssetAsync("a", typeid(TextAsset));
    // Even a cached file is not delivered within the call; the handle is done after the next
    // frame.
    EXPECT_FALSE(handle->IsDone());
    harness_.Step(1);
    ASSERT_TRUE(handle->IsDone());
    // This reference does not keep the asset loaded. It turns false once the asset is gone, which
    // makes the unload visible; the handle is what holds the asset.
    Ref<Object> asset = handle->AssetObject();
    ASSERT_TRUE(asset);
    package.UnloadUnusedAssets();
    EXPECT_TRUE(asset);
    handle->Release();
    package.UnloadUnusedAssets();
    EXPECT_FALSE(asset);
}

// Loads of files not cached yet wait for one download of each file; a file that cannot be had ends them empty.
TEST_F(AssetPackageTest, AnAsyncLoadOfAnUncachedFileDownloadsItOnceForEveryWaitingLoad) {
    Put("bad.txt", "good");
    Serve();
    // As long as "good", so the size fits and the hash does not.
    server_.SetReply("/pkg/bad.txt", Reply("evil"));
    AssetPackage& package = Package();
    ASSERT_TRUE(UpdateToServerVersion(package));
    auto first = package.LoadAssetAsync("a", typeid(TextAsset));
    // Asked for before a frame is stepped, so it has to join the first load's download.
    auto second = package.LoadAssetAsync("a", typeid(TextAsset));
    auto broken = package.LoadAssetAsync("bad", typeid(TextAsset));
    for (int i = 0; i < 2000000 && !(first->IsDone() && second->IsDone() && broken->IsDone()); ++i)
        harness_.Step(1, 1e-3f);
    for (const auto& handle : {first, second}) {
        ASSERT_TRUE(handle->IsDone());
        auto* text = dynamic_cast<TextAsset*>(handle->AssetObject());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, "alpha");
    }
    ASSERT_TRUE(broken->IsDone());
    // A failed download still ends the load, with no object, so a caller is not left waiting.
    EXPECT_EQ(broken->AssetObject(), nullptr);
    int fetched = 0;
    for (const auto& request : server_.Requests()) fetched += request.path == "/pkg/a.txt";
    EXPECT_EQ(fetched, 1);
    EXPECT_FALSE(package.IsNeedDownloadFromRemote("a"));
}

TEST_F(AssetPackageTest, OneLocationUnloadsOnlyWhenNothingHoldsIt) {
    AssetPackage& package = Package();
    ASSERT_TRUE(UpdateToServerVersion(package));
    ASSERT_TRUE(DownloadAll(package));
    auto held = package.LoadAssetSync("a", typeid(TextAsset));
    auto other = package.LoadAssetSync("b", typeid(TextAsset));
    Ref<Object> a = held->AssetObject();
    Ref<Object> b = other->AssetObject();
    ASSERT_TRUE(a && b);
    // Nothing holds "b" from here on, yet it must stay loaded: the calls below name "a" alone.
    other->Release();
    package.TryUnloadUnusedAsset("a");
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    held->Release();
    package.TryUnloadUnusedAsset("a");
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(AssetPackage::Names(), std::vector<std::string>{"Pack"});
}

} // namespace
} // namespace engine
