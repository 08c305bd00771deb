/*
 * Keeps a table of scenes, each with a function that builds its tree and one that finishes it.
 * Pack runs the build functions and stores the resulting trees as JSON in a package, while Offer
 * returns a builder that either places such a stored tree or runs the build function itself. The
 * finishing function follows in both cases, so it is the place for work that must not depend on
 * how the tree arrived. Each load notes its source in a shared map, which PackageOf reads back.
 */
#include "game/core/boot/SceneFiles.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateFile.h"
#include "game/build/BuildHud.h"
#include "game/build/BuildScene.h"
#include "game/build/Building.h"
#include "game/build/BuildingUI.h"
#include "game/collection/CheckStage.h"
#include "game/collection/HomeScene.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/IAssetPackage.h"
#include "game/content/PackageBuilder.h"
#include "game/content/ResPackageMgr.h"
#include "game/core/boot/SceneLayers.h"

#include <map>
#include <memory>

namespace Game {

namespace {

struct SceneCode {
    // Serves as table key, asset name in the package and last part of the packed path, so all
    // three change together.
    const char* name;
    // The parent is the template root while packing and null when the scene is built directly.
    void (*build)(engine::Transform* parent);
    void (*finish)();
};

const SceneCode kScenes[] = {
    {HomeScene::kName, [](engine::Transform* parent) { HomeScene::BuildTree(parent); }, &HomeScene::Finish},
    {BuildScene::kName, [](engine::Transform* parent) { BuildHud::AddTree(*BuildScene::BuildStage(parent), parent); },
     [] {
         BuildScene::SetUpLayers();
         // The HUD is searched by type because a tree placed from a file leaves no pointer from
         // the build step.
         if (auto* hud = engine::Object::FindObjectOfType<BuildingUI>()) BuildHud::Attach(*hud);
     }},
};

const SceneCode* Find(const std::string& name) {
    for (const SceneCode& scene : kScenes)
        if (name == scene.name) return &scene;
    return nullptr;
}

// A scene that was never loaded has no entry and one built in code has an empty one; PackageOf
// answers both with an empty string.
std::map<std::string, std::string>& Sources() {
    static std::map<std::string, std::string> sources;
    return sources;
}

// The scene's file in the current package, given back when the last holder lets go; none when the
// package has no such file.
struct SceneFile {
    std::shared_ptr<AssetPackageHandle> handle;
    std::string package;
};

void WarnBuiltInCode(const std::string& scene, const std::string& why) {
    engine::Debug::LogWarning("scene " + scene + ": " + why + ", built in code");
}

SceneFile LoadFile(const std::string& name) {
    ResPackageMgr* packages = ResPackageMgr::Instance();
    IAssetPackage* package = packages ? packages->GetCurrentPackage() : nullptr;
    if (!package) return {};
    std::shared_ptr<AssetPackageHandle> handle = package->LoadAssetSync(name, typeid(engine::GameObject));
    if (!handle) return {};
    // The new pointer's deleter calls Release, and its capture keeps the original handle alive
    // until then. The early returns below therefore give the asset back too.
    std::shared_ptr<AssetPackageHandle> held(handle.get(), [handle](AssetPackageHandle*) { handle->Release(); });
    const auto* tree = dynamic_cast<engine::GameObject*>(held->AssetObject());
    if (!tree) {
        WarnBuiltInCode(name, "no file in package " + package->PackageName());
        return {};
    }
    const auto* layers = tree->GetComponent<SceneLayers>();
    // Checked before anything is placed, since the file's objects refer to layers by number. Apply
    // may already have registered some names when it reports a mismatch.
    if (!layers || !layers->Apply()) {
        WarnBuiltInCode(name, "its layers have other numbers here");
        return {};
    }
    return {held, package->PackageName()};
}

} // namespace

std::vector<std::string> SceneFiles::Names() {
    std::vector<std::string> names;
    for (const SceneCode& scene : kScenes) names.emplace_back(scene.name);
    return names;
}

void SceneFiles::RegisterLayers() {
    HomeScene::CheckLayer();
    UI::CheckStage::Layer();
    BE::Building::GhostLayer();
    BE::Building::BuildingLayer();
}

void SceneFiles::Pack(PackageBuilder& builder) {
    // Must come before the builders run, so that the fixed order decides the layer numbers and not
    // the order in which the scenes first use them.
    RegisterLayers();
    for (const SceneCode& scene : kScenes) {
        const std::string path = std::string("Scenes/") + scene.name;
        engine::Resources::RegisterTemplate(path, [build = scene.build](engine::GameObject& root) {
            build(root.transform());
            // Recorded after the build, so layers that the build itself registers are included.
            root.AddComponent<SceneLayers>()->Record();
        });
        const engine::GameObject* tree = engine::Resources::Load<engine::GameObject>(path);
        builder.AddGenerated(kScenePackage, path + ".json", engine::TemplateFile::ToJson(*tree).dump(1) + "\n");
    }
}

engine::SceneManager::Builder SceneFiles::Offer(const std::string& name) {
    const SceneCode* scene = Find(name);
    if (!scene) return nullptr;
    // The file is chosen and loaded when the builder is requested, not when the scene is later
    // built.
    SceneFile file = HotUpdateConfig::hotUpdate ? LoadFile(name) : SceneFile{};
    if (!file.handle) {
        return [scene](engine::Scene&) {
            // Wipes the package name left by an earlier load from a file.
            Sources()[scene->name].clear();
            scene->build(nullptr);
            scene->finish();
        };
    }
    // The captured file keeps the asset loaded until the last copy of this builder is gone.
    return [scene, file](engine::Scene&) {
        // The cast cannot give null here, because LoadFile returns a handle only after the same
        // cast succeeded.
        engine::TemplateFile::PlaceChildren(*dynamic_cast<engine::GameObject*>(file.handle->AssetObject()));
        Sources()[scene->name] = file.package;
        scene->finish();
    };
}

std::string SceneFiles::PackageOf(const std::string& name) {
    auto found = Sources().find(name);
    return found == Sources().end() ? std::string() : found->second;
}

} // namespace Game
