#pragma once

#include "engine/assets/PackageManifest.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

class TableMgr;

// Builds the downloadable asset packages from the built-in content: one folder per package as the
// patch flow addresses it (version file, manifest, files tagged with the package name), and the
// remote game configuration "Android/<version>/AndroidConfig.json" beside them.
class PackageBuilder {
public:
    // Which built-in files go into which package, read from the tables.
    explicit PackageBuilder(TableMgr& tables);

    // Writes every package under `outFolder` (the mirror of the server's download folder), replacing
    // what was there; the number of packages, or -1 after logging a failure.
    int Build(const std::string& resourcesFolder, const std::string& outFolder) const;

    // Adds a file made by the caller (not read from the resources folder) to the package.
    void AddGenerated(const std::string& package, const std::string& file, std::string bytes);

    // Package name → files (paths under the resources folder, with extension), files made by the
    // caller and extra asset names.
    struct Contents {
        std::vector<std::string> files;
        std::map<std::string, std::string> generated; // file → bytes
        std::map<std::string, std::string> aliases;   // asset name → file
    };
    const std::map<std::string, Contents>& Packages() const { return packages_; }
    int MaxChapterId() const { return maxChapter_; }

private:
    void AddFolder(const std::string& package, const std::string& resourcesFolder, const std::string& folder);
    // Writes one file into the package folder and lists it in the manifest.
    static bool WriteFile(const std::string& package, const std::string& file, const std::string& bytes,
                          const std::string& folder, engine::PackageManifest& manifest, std::string& digest);
    bool WritePackage(const std::string& name, const Contents& contents, const std::string& resourcesFolder,
                      const std::string& outFolder) const;
    bool WriteConfig(const std::string& outFolder) const;

    TableMgr& tables_;
    std::map<std::string, Contents> packages_;
    int maxChapter_ = 0;
};

} // namespace Game
