/*
 * Turns manifest JSON into files and asset links and back, and answers lookups on them. Parse
 * first reads the members, then checks every file entry and asset link, and returns a manifest
 * only when all of them pass. Assets refer to files by name, so FileOfAsset goes through FindFile.
 * The lookups return pointers into the files vector, which hold only while that vector lives and
 * is not changed.
 */
#include "engine/assets/PackageManifest.h"

#include "engine/text/Json.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool HasDriveLetter(const std::string& name) {
    return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

// Missing required members throw, and Parse turns that into a failed result; only the tags may be
// left out.
PackageFile ReadFile(const Json& form) {
    PackageFile file;
    file.name = AsString(form.at("name"));
    file.size = AsLong(form.at("size"));
    file.sha256 = AsString(form.at("sha256"));
    if (const Json* tags = FindMember(form, "tags"))
        for (const Json& tag : AsArray(*tags)) file.tags.push_back(AsString(tag));
    return file;
}

} // namespace

bool PackageFile::HasTag(const std::string& tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool PackageManifest::IsSafeFileName(const std::string& name) {
    if (name.empty() || name.front() == '/' || HasDriveLetter(name)) return false;
    // A backslash separates folders on some platforms, and a zero byte would end the name early in
    // C file calls.
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    // The <= lets a trailing slash be caught: for "a/" the second round starts at 2, equal to the
    // size, and finds an empty part. For "a/b" the parts "a" and "b" pass and start ends at 4.
    // Only whole parts are compared, so "a..b" is allowed.
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

Result<PackageManifest> PackageManifest::Parse(const std::string& text) {
    Result<Json> parsed = ParseJson(text);
    if (!parsed) return Result<PackageManifest>::Fail("manifest: " + parsed.Error());
    const Json& form = parsed.Value();
    PackageManifest manifest;
    try {
        manifest.package = AsString(form.at("package"));
        manifest.version = AsString(form.at("version"));
        for (const Json& file : AsArray(form.at("files"))) manifest.files.push_back(ReadFile(file));
        for (const auto& [asset, file] : AsObject(form.at("assets"))) manifest.assets[asset] = AsString(file);
    } catch (const std::exception& error) {
        return Result<PackageManifest>::Fail(std::string("manifest: ") + error.what());
    }
    for (const PackageFile& file : manifest.files)
        if (!IsSafeFileName(file.name) || file.size < 0)
            return Result<PackageManifest>::Fail("manifest: unsafe file entry \"" + file.name + "\"");
    // Thanks to this check, FileOfAsset finds a file for every asset of a parsed manifest, as long
    // as its members are not edited afterwards.
    for (const auto& [asset, file] : manifest.assets)
        if (!manifest.FindFile(file))
            return Result<PackageManifest>::Fail("manifest: asset " + asset + " names unlisted file \"" + file + "\"");
    return Result<PackageManifest>::Ok(std::move(manifest));
}

std::string PackageManifest::ToJson() const {
    Json form = Json::object();
    form["package"] = package;
    form["version"] = version;
    // Set even when there are no files, since Parse requires the member; the same goes for
    // "assets" below.
    form["files"] = Json::array();
    for (const PackageFile& file : files)
        form["files"].push_back(
            {{"name", file.name}, {"size", file.size}, {"sha256", file.sha256}, {"tags", file.tags}});
    form["assets"] = Json::object();
    for (const auto& [asset, file] : assets) form["assets"][asset] = file;
    return form.dump(1);
}

// Searches in listed order, so the first entry wins if a name is listed twice.
const PackageFile* PackageManifest::FindFile(const std::string& name) const {
    const auto found =
        std::find_if(files.begin(), files.end(), [&](const PackageFile& file) { return file.name == name; });
    return found == files.end() ? nullptr : &*found;
}

const PackageFile* PackageManifest::FileOfAsset(const std::string& asset) const {
    const auto found = assets.find(asset);
    return found == assets.end() ? nullptr : FindFile(found->second);
}

std::vector<const PackageFile*> PackageManifest::FilesTagged(const std::string& tag) const {
    std::vector<const PackageFile*> tagged;
    for (const PackageFile& file : files)
        if (file.HasTag(tag)) tagged.push_back(&file);
    return tagged;
}

} // namespace engine
