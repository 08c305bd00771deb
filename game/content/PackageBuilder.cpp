/*
 * Turns the resources folder and the game tables into a tree of content packages, each with its
 * files, a version file and a manifest, plus one configuration file. The constructor names the
 * packages and lists the model files, AddGenerated adds content held in memory, and Build adds the
 * resource folders and writes everything. Generated content must therefore be added before Build
 * is called. A package's version is derived from the names and hashes of its files.
 */
#include "game/content/PackageBuilder.h"

#include "engine/core/Debug.h"
#include "engine/text/Crypto.h"
#include "engine/text/Json.h"
#include "engine/text/Sha256.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/ResPackageMgr.h"
#include "game/tables/TableMgr.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Game {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTablePackage = "InitialResTable";

// A missing file and an empty one both give an empty string, so the caller has to tell them apart.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Sha256Of(const std::string& bytes) {
    return engine::crypto::Sha256Hex(
               engine::crypto::ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
        .Value();
}

// A folder that cannot be created is not reported by itself; opening the file then fails and the
// result is false.
bool WriteBytes(const fs::path& file, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out << bytes);
}

// Drops the folders and the last extension only: "Atlas/ui.main.png" becomes "ui.main".
std::string Stem(const std::string& file) { return fs::path(file).stem().string(); }

} // namespace

PackageBuilder::PackageBuilder(TableMgr& tables) : tables_(tables) {
    // Indexing creates the entry, so a package that never receives a file is still written, with a
    // version and a manifest.
    for (const char* name : {kTablePackage, "InitialResScene", "GamePrefabs", "GameTextures", "ActivityRes"})
        packages_[name];
    for (const Theme_TableItem* theme : tables_.themeTable.Items()) {
        maxChapter_ = std::max(maxChapter_, theme->chapter);
        const std::string package = ResPackageMgr::GetThemePackageName(tables_, theme->id);
        if (!package.empty()) packages_[package];
    }
    for (const Model_TableItem* model : tables_.modelTable.Items()) {
        const std::string package = ResPackageMgr::GetThemePackageName(tables_, model->theme);
        if (package.empty() || model->model.empty()) continue;
        const std::string file = model->model + ".json";
        packages_[package].files.push_back(file);
        // Lets a model be loaded by its id: id 12 with model "cat" maps "ModelRoot12" to
        // "cat.json".
        packages_[package].aliases["ModelRoot" + std::to_string(model->id)] = file;
    }
}

void PackageBuilder::AddFolder(const std::string& package, const std::string& resourcesFolder,
                               const std::string& folder) {
    std::error_code error;
    std::vector<std::string> files;
    const fs::path root = resourcesFolder;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, error))
        if (entry.is_regular_file(error) && entry.path().extension() != ".meta")
            files.push_back(fs::relative(entry.path(), root, error).generic_string());
    // Directory iteration has no fixed order, and the version hash depends on the order of files,
    // so sorting keeps the version equal for equal content.
    std::sort(files.begin(), files.end());
    std::vector<std::string>& listed = packages_[package].files;
    listed.insert(listed.end(), files.begin(), files.end());
}

int PackageBuilder::Build(const std::string& resourcesFolder, const std::string& outFolder) const {
    // Works on a copy, so the folders do not pile up in this object and a second Build starts from
    // the same lists.
    PackageBuilder filled = *this;
    filled.AddFolder(kTablePackage, resourcesFolder, "Table");
    filled.AddFolder("GamePrefabs", resourcesFolder, "Materials");
    filled.AddFolder("GameTextures", resourcesFolder, "Atlas");
    filled.AddFolder("GameTextures", resourcesFolder, "Textures");
    // Pictures are asked for by their lower-cased file name as well.
    for (const std::string& file : filled.packages_["GameTextures"].files)
        filled.packages_["GameTextures"].aliases.emplace(ResPackageMgr::TextureAssetName(Stem(file)), file);
    std::error_code error;
    // Clears the results of earlier builds, so outFolder must hold nothing else worth keeping. A
    // package that fails later leaves the folder partly written.
    fs::remove_all(outFolder, error);
    for (const auto& [name, contents] : filled.packages_)
        if (!filled.WritePackage(name, contents, resourcesFolder, outFolder)) return -1;
    if (!filled.WriteConfig(outFolder)) return -1;
    return static_cast<int>(filled.packages_.size());
}

bool PackageBuilder::WritePackage(const std::string& name, const Contents& contents, const std::string& resourcesFolder,
                                  const std::string& outFolder) const {
    engine::PackageManifest manifest;
    manifest.package = name;
    const fs::path folder = HotUpdateConfig::GetPackageFolder(outFolder, name, name != kTablePackage);
    std::string digest;
    for (const std::string& file : contents.files) {
        const std::string bytes = ReadBytes(fs::path(resourcesFolder) / file);
        // An empty file is allowed; only one that does not exist stops the build.
        if (bytes.empty() && !fs::exists(fs::path(resourcesFolder) / file)) {
            engine::Debug::LogError("pack " + name + ": no file " + file);
            return false;
        }
        if (!WriteFile(name, file, bytes, folder.string(), manifest, digest)) return false;
    }
    for (const auto& [file, bytes] : contents.generated)
        if (!WriteFile(name, file, bytes, folder.string(), manifest, digest)) return false;
    // Aliases are entered after the files, so an alias wins over a file stem of the same name.
    for (const auto& [asset, file] : contents.aliases) manifest.assets[asset] = file;
    // The first 12 hex digits of the digest's hash serve as version: the same files with the same
    // bytes in the same order give the same version, and one changed byte gives another.
    manifest.version = Sha256Of(digest).substr(0, 12);
    // For package "GameTextures" and version "0a1b2c3d4e5f" this writes "GameTextures.version" and
    // "GameTextures_0a1b2c3d4e5f.json"; the first tells a reader the name of the second.
    return WriteBytes(folder / (name + ".version"), manifest.version + "\n") &&
           WriteBytes(folder / (name + "_" + manifest.version + ".json"), manifest.ToJson() + "\n");
}

bool PackageBuilder::WriteFile(const std::string& package, const std::string& file, const std::string& bytes,
                               const std::string& folder, engine::PackageManifest& manifest, std::string& digest) {
    manifest.files.push_back({file, static_cast<std::int64_t>(bytes.size()), Sha256Of(bytes), {package}});
    // Within a package the asset name is the bare stem, so of "Atlas/a.png" and "Textures/a.png"
    // the one written later owns the name "a".
    manifest.assets[Stem(file)] = file;
    digest += file + ":" + manifest.files.back().sha256 + "\n";
    return WriteBytes(fs::path(folder) / file, bytes);
}

// Adding the same file name again replaces the earlier bytes.
void PackageBuilder::AddGenerated(const std::string& package, const std::string& file, std::string bytes) {
    packages_[package].generated[file] = std::move(bytes);
}

// The highest chapter found in the theme table is the one value computed here; the other entries
// are fixed.
bool PackageBuilder::WriteConfig(const std::string& outFolder) const {
    engine::Json config = {{"StrongUpdate", "0"},
                           {"Channel", "dev"},
                           {"GpUrl", ""},
                           {"MinUpdateVersion", 0},
                           {"MaxUpdateVersion", 0},
                           {"MaxChapterId", maxChapter_},
                           {"StartPowerPart", 0},
                           {"AssetList", engine::Json::array()},
                           {"ForbidenUserList", engine::Json::array()}};
    return WriteBytes(fs::path(outFolder) / "Android" / HotUpdateConfig::GetResVersion() / "AndroidConfig.json",
                      config.dump(1) + "\n");
}

} // namespace Game
