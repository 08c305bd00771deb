/*
 * Reads a JSON settings file once and answers text lookups from the cached result. GetString asks
 * Document, which calls ReadDocument only while the cache is empty, and Reload empties it. The
 * cache has no lock, so a first read or Reload must not overlap other calls.
 */
#include "game/core/settings/BuildSettings.h"

#include "engine/core/Resources.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace Game {

namespace {

// A null pointer means not read yet; a failed read is held as a non-null failed result.
std::unique_ptr<engine::Result<engine::Json>>& Cached() {
    static std::unique_ptr<engine::Result<engine::Json>> document;
    return document;
}

engine::Result<engine::Json> ReadDocument(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return engine::Result<engine::Json>::Fail("build settings not readable: " + path);
    std::ostringstream text;
    text << file.rdbuf();
    engine::Result<engine::Json> parsed = engine::ParseJson(text.str());
    if (!parsed) return engine::Result<engine::Json>::Fail("build settings malformed: " + parsed.Error());
    if (!parsed.Value().is_object()) return engine::Result<engine::Json>::Fail("build settings are not a JSON object");
    return parsed;
}

} // namespace

std::string BuildSettings::FilePath() { return engine::Resources::contentDirectory() + "/settings/build.json"; }

const engine::Result<engine::Json>& BuildSettings::Document() {
    auto& cached = Cached();
    // Failures are cached too, so a file that appears later goes unnoticed until Reload.
    if (!cached) cached = std::make_unique<engine::Result<engine::Json>>(ReadDocument(FilePath()));
    return *cached;
}

// Ends the life of the result that Document returned by reference; GetString is unaffected because
// it returns a copy.
void BuildSettings::Reload() { Cached().reset(); }

engine::Result<std::string> BuildSettings::GetString(std::string_view key) {
    const engine::Result<engine::Json>& document = Document();
    if (!document) return engine::Result<std::string>::Fail(document.Error());
    const engine::Json* member = engine::FindMember(document.Value(), key);
    if (!member || !member->is_string())
        return engine::Result<std::string>::Fail("build setting missing or not text: " + std::string(key));
    return engine::Result<std::string>::Ok(member->get<std::string>());
}

} // namespace Game
