#pragma once

#include "engine/text/Result.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// One file of a package: its name inside the package folder, size, SHA-256 and tags.
struct PackageFile {
    std::string name;
    std::int64_t size = 0;
    std::string sha256;
    std::vector<std::string> tags;

    bool HasTag(const std::string& tag) const;
};

// The JSON manifest of one package version: its files and the file each asset name lives in.
// {"package": name, "version": text, "files": [{"name", "size", "sha256", "tags"}], "assets": {asset: file}}
class PackageManifest {
public:
    // Reads a manifest; fails on malformed JSON, a missing member, or a file name that could leave
    // the package folder (absolute, "..", a drive letter, a backslash) or an asset naming an unlisted file.
    static Result<PackageManifest> Parse(const std::string& text);
    // The manifest's JSON form, as Parse reads it.
    std::string ToJson() const;
    // Whether a file name stays inside the folder it is joined to.
    static bool IsSafeFileName(const std::string& name);

    // The file of an asset name, or none.
    const PackageFile* FileOfAsset(const std::string& asset) const;
    // The listed file of that name, or none.
    const PackageFile* FindFile(const std::string& name) const;
    // The files carrying the tag, in listed order.
    std::vector<const PackageFile*> FilesTagged(const std::string& tag) const;

    std::string package;
    std::string version;
    std::vector<PackageFile> files;
    std::map<std::string, std::string> assets;
};

} // namespace engine
