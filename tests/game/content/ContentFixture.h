/*
 * Gives content tests a fresh engine, the loading objects and a package library held in memory, so
 * loads and downloads can be driven without a server. The fixture installs FakeLibrary as the
 * shared library and takes it out again at the end. The library owns its FakePackage objects,
 * which record requests, downloads and unloads in public fields. A test puts assets in, marks
 * locations as missing, steps frames where a result comes late, and then reads those records.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/IAssetPackageLibrary.h"
#include "game/content/ResLoadMgr.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Game::Testing {

// A download that needs no server: it ends in its first update.
class FakeDownloader : public engine::PackageDownloader {
public:
    FakeDownloader(std::vector<engine::PackageFile> files, Limits limits, bool succeeds)
        : PackageDownloader(std::move(files), {}, "", limits), succeeds_(succeeds) {}

protected:
    void OnStart() override {}
    // Settles the outcome through Succeed or Fail before the callback runs. The callback is
    // optional, so it is tested first.
    void OnUpdate() override {
        if (succeeds_)
            Succeed();
        else
            Fail("fake failure");
        if (onDownloadOver) onDownloadOver(succeeds_);
    }

private:
    bool succeeds_;
};

// A package whose assets are text assets made on demand; async loads finish after `frames` frames.
class FakePackage : public IAssetPackage {
public:
    // Result of one load, finished by frame count and not by work done. Made at frame 10 with 2
    // frames it is done from frame 12 on; with 0 it is done at once.
    class Handle : public AssetPackageHandle {
    public:
        Handle(engine::Object* asset, int frames) : asset_(asset), until_(engine::Time::frameCount() + frames) {}
        bool IsDone() const override { return engine::Time::frameCount() >= until_; }
        // Null before the load is done, and null afterwards too when the location had no asset, so
        // IsDone is what tells the two apart.
        engine::Object* AssetObject() const override { return IsDone() ? asset_.get() : nullptr; }
        // Only notes the call, so that a test can see whether its caller let go of the handle.
        void Release() override { released = true; }
        bool released = false;

    private:
        engine::Ref<engine::Object> asset_;
        int until_;
    };

    explicit FakePackage(std::string name) : name_(std::move(name)) {}
    const std::string& PackageName() const override { return name_; }
    // The requested type is ignored here and in the async load: what comes back is a text asset or
    // nothing.
    std::shared_ptr<AssetPackageHandle> LoadAssetSync(const std::string& location, std::type_index) override {
        return Make(location, 0);
    }
    std::shared_ptr<AssetPackageHandle> LoadAssetAsync(const std::string& location, std::type_index, int) override {
        return Make(location, 2);
    }
    // Depends on `missing` alone. A location can have an asset from Put and still count as not
    // downloaded.
    bool IsNeedDownloadFromRemote(const std::string& location) const override { return missing.count(location) != 0; }
    // A downloader of one byte per listed location that ends as `downloadSucceeds` says when it begins.
    std::shared_ptr<engine::PackageDownloader>
    CreateBundleDownloader(const std::vector<std::string>& locations,
                           engine::PackageDownloader::Limits limits) override {
        std::vector<engine::PackageFile> files;
        for (const std::string& location : locations)
            if (missing.count(location)) files.push_back({location, 1, "", {name_}});
        // The request is recorded in full, while only its missing locations become files. With A
        // missing, a request for A and B records both and downloads one file of one byte.
        downloads.push_back(locations);
        downloadTimeouts.push_back(limits.timeoutSeconds);
        return std::make_shared<FakeDownloader>(std::move(files), limits, downloadSucceeds);
    }

    void UnloadUnusedAssets(int passes) override { unloadPasses += passes; }
    void TryUnloadUnusedAsset(const std::string& location) override { unloaded.push_back(location); }

    // Adds a text asset at the location.
    void Put(const std::string& location) {
        // The text carries the package's name, which shows where a loaded asset came from. A
        // second Put at the same location replaces the first asset.
        assets_[location] = std::make_unique<engine::TextAsset>(location, "from " + name_);
    }

    // Locations in order of request, sync and async alike, including those without an asset.
    std::vector<std::string> requested;
    std::vector<std::shared_ptr<Handle>> handles;
    // Filled by the tests. A successful fake download does not take a location out, so a repeated
    // request downloads again.
    std::set<std::string> missing;
    std::vector<std::vector<std::string>> downloads;
    std::vector<float> downloadTimeouts;
    // Read when a downloader is created, so a later change does not affect one already handed out.
    bool downloadSucceeds = true;
    // Sum of the passes asked for, not the number of calls.
    int unloadPasses = 0;
    std::vector<std::string> unloaded;

private:
    // Shared by both loads. An unknown location still gives a handle, holding a null asset, so
    // callers never receive a null handle from here.
    std::shared_ptr<AssetPackageHandle> Make(const std::string& location, int frames) {
        requested.push_back(location);
        const auto found = assets_.find(location);
        handles.push_back(std::make_shared<Handle>(found == assets_.end() ? nullptr : found->second.get(), frames));
        return handles.back();
    }
    std::string name_;
    std::map<std::string, std::unique_ptr<engine::TextAsset>> assets_;
};

class FakeLibrary : public IAssetPackageLibrary {
public:
    IAssetPackage* GetPackage(const std::string& name) override {
        const auto found = packages.find(name);
        return found == packages.end() ? nullptr : found->second.get();
    }
    // In order of name, since the map is sorted, and not in the order of adding.
    std::vector<IAssetPackage*> Packages() override {
        std::vector<IAssetPackage*> all;
        for (auto& entry : packages) all.push_back(entry.second.get());
        return all;
    }
    // The reference survives further additions, as the map holds pointers. Adding the same name
    // again destroys the earlier package.
    FakePackage& Add(const std::string& name) { return *(packages[name] = std::make_unique<FakePackage>(name)); }
    std::map<std::string, std::unique_ptr<FakePackage>> packages;
};

// A fresh engine with the loader cache, the resource manager and the package selection, and a fake library.
class ContentFixture : public ::testing::Test {
protected:
    ContentFixture() : library(std::make_shared<FakeLibrary>()) { IAssetPackageLibrary::Install(library); }
    // The installed library and the flag are process-wide and would otherwise carry over into the
    // next test.
    ~ContentFixture() override {
        IAssetPackageLibrary::Install(nullptr);
        HotUpdateConfig::hotUpdate = false;
    }

    // Position, scale and one child all differ from a plain new object, so a copy that lost them
    // can be told apart.
    static void RegisterCellTemplate() {
        engine::Resources::RegisterTemplate("Test/Cell", [](engine::GameObject& root) {
            root.transform()->SetLocalPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
            root.transform()->SetLocalScale(engine::Vector3(2.0f));
            engine::GameObject::Create("Child", root.transform());
        });
    }

    // Declared first, so it is built before the loading objects below and destroyed after them.
    engine::testing::TestEngine engine;
    std::shared_ptr<FakeLibrary> library;
    ResLoadMgr loads;
    ResourceLoader resources;
    ResPackageMgr packages;
};

} // namespace Game::Testing
