/*
 * Loads assets by path along two routes that share one store. GameObjects come from a registered
 * factory or, failing that, a template file, and are remembered through weak refs; other types go
 * through the loader for their type and are owned by the cache. Loaders turn a path into a file
 * with FindFile, which ReadFile overrides for the length of one call.
 */
#include "engine/core/Resources.h"
#include "brickyard/ContentDir.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateFile.h"
#include "engine/core/TextAsset.h"
#include "engine/core/World.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

struct Store {
    std::string contentDirectory = BRICKYARD_CONTENT_DIR;
    std::unordered_map<std::string, Resources::TemplateFactory> factories;
    // Weak: a template destroyed elsewhere reads as none here and is built again on its next load.
    std::unordered_map<std::string, Ref<GameObject>> templates;
    std::unordered_map<std::type_index, Resources::Loader> loaders;
    // Owns the file assets. The type is part of the key, so one path can hold an asset of each
    // type.
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Object>> cache;
    // While ReadFile runs, the one file every lookup finds.
    std::string readingFile;
};

// "UI/MainUI" gives "MainUI"; a path without a slash comes back whole.
std::string LastPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::unique_ptr<Object> LoadTextAsset(const std::string& path) {
    const std::string file = Resources::FindFile(path);
    if (file.empty()) return nullptr;
    // Binary mode keeps the bytes as stored, with no line-ending conversion.
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream contents;
    contents << in.rdbuf();
    return std::make_unique<TextAsset>(LastPart(path), contents.str());
}

Store& TheStore() {
    static Store store = [] {
        Store initial;
        // Registered while the store is being built, so the text loader is there before any
        // lookup.
        initial.loaders[typeid(TextAsset)] = &LoadTextAsset;
        return initial;
    }();
    return store;
}

GameObject* LoadTemplateFile(const std::string& path) {
    const std::string file = Resources::FindFile(path);
    // An empty result from FindFile has no extension, so a missing file also ends here, without an
    // error in the log.
    if (fs::path(file).extension() != ".json") return nullptr;
    Result<GameObject*> built = TemplateFile::Load(file);
    if (!built) {
        Debug::LogError("template " + path + ": " + built.Error());
        return nullptr;
    }
    built.Value()->name = LastPart(path);
    return built.Value();
}

GameObject* LoadTemplate(const std::string& path) {
    Store& store = TheStore();
    auto built = store.templates.find(path);
    if (built != store.templates.end() && built->second) return built->second.get();
    auto factory = store.factories.find(path);
    GameObject* root = nullptr;
    if (factory != store.factories.end()) {
        root = World::Get().CreateGameObject(LastPart(path), nullptr, true);
        // Stored before the factory runs, so a factory that loads its own path gets the unfinished
        // root instead of recursing without end.
        store.templates[path] = root;
        factory->second(*root);
        return root;
    }
    root = LoadTemplateFile(path);
    if (root) store.templates[path] = root;
    return root;
}

} // namespace

void Resources::RegisterTemplate(const std::string& path, TemplateFactory factory) {
    Store& store = TheStore();
    store.factories[path] = std::move(factory);
    // Makes the next load run the new factory; a root built earlier is forgotten here, not
    // destroyed.
    store.templates.erase(path);
}

// Looks at factories only, so a path served just by a template file gives false.
bool Resources::HasTemplate(const std::string& path) { return TheStore().factories.count(path) != 0; }

std::vector<std::string> Resources::TemplatePaths(const std::string& prefix) {
    std::vector<std::string> paths;
    for (const auto& [path, factory] : TheStore().factories)
        if (path.starts_with(prefix)) paths.push_back(path);
    // The map has no fixed order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Resources::RegisterLoaderFor(std::type_index type, Loader load) { TheStore().loaders[type] = std::move(load); }

Object* Resources::Load(std::type_index type, const std::string& path) { return LoadAs(type, path); }

std::string Resources::PathOf(const Object* asset) {
    if (!asset) return {};
    // Compares addresses only, so the asset itself is not read. The cost grows with the size of
    // the cache.
    for (const auto& [key, cached] : TheStore().cache) {
        if (cached.get() == asset) return key.second;
    }
    return {};
}

Object* Resources::LoadAs(std::type_index type, const std::string& path) {
    // Templates skip the cache and the loaders.
    if (type == std::type_index(typeid(GameObject))) return LoadTemplate(path);
    Store& store = TheStore();
    const auto key = std::make_pair(type, path);
    auto cached = store.cache.find(key);
    // An asset that is no longer alive counts as missing; the fresh one replaces it in the cache
    // below.
    if (cached != store.cache.end() && cached->second->alive()) return cached->second.get();
    auto loader = store.loaders.find(type);
    if (loader == store.loaders.end()) return nullptr;
    std::unique_ptr<Object> loaded = loader->second(path);
    // Failures are not cached, so the next call tries again.
    if (!loaded) return nullptr;
    Object* result = loaded.get();
    store.cache[key] = std::move(loaded);
    return result;
}

const std::string& Resources::contentDirectory() { return TheStore().contentDirectory; }

void Resources::SetContentDirectory(std::string directory) {
    Store& store = TheStore();
    store.contentDirectory = std::move(directory);
    // Destroys the cached assets, so pointers from earlier loads end here. Templates already built
    // stay.
    store.cache.clear();
}

std::unique_ptr<Object> Resources::ReadFile(std::type_index type, const std::string& file, const std::string& name) {
    Store& store = TheStore();
    const auto loader = store.loaders.find(type);
    if (loader == store.loaders.end() || file.empty()) return nullptr;
    // The loader's own FindFile call now returns this file whatever name it passes. Restoring the
    // previous value lets reads nest.
    const std::string previous = std::exchange(store.readingFile, file);
    std::unique_ptr<Object> loaded = loader->second(name);
    store.readingFile = previous;
    return loaded;
}

std::string Resources::FindFile(const std::string& path) {
    if (!TheStore().readingFile.empty()) return TheStore().readingFile;
    // Two dots anywhere are refused, even inside a name such as "a..b".
    if (path.empty() || path.find("..") != std::string::npos) return {};
    const fs::path full = fs::path(contentDirectory()) / "Resources" / path;
    const fs::path folder = full.parent_path();
    // The whole last part is compared with each file's stem: "Item" matches "Item.json", and
    // "Item.v2" matches "Item.v2.txt".
    const std::string stem = full.filename().string();
    std::error_code error;
    if (!fs::is_directory(folder, error)) return {};
    std::vector<std::string> matches;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().stem().string() == stem &&
            entry.path().extension() != ".meta") {
            matches.push_back(entry.path().string());
        }
    }
    if (matches.empty()) return {};
    // Directory order is unspecified; sorting makes the choice stable, with "Item.json" before
    // "Item.txt".
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

void Resources::UnloadUnusedAssets() {
    Store& store = TheStore();
    // Templates go first because they may refer to assets that the cache still owns.
    for (auto& [path, root] : store.templates)
        if (root) Object::DestroyImmediate(root.get());
    store.templates.clear();
    store.cache.clear();
}

} // namespace engine
