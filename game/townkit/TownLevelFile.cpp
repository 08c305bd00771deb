#include "game/townkit/TownLevelFile.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "game/build/BuildSceneState.h"
#include "game/build/BuildStageRoot.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/cipher/BEUtil.h"
#include "game/townkit/BETime.h"
#include "game/townkit/KitXml.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace BE {

namespace {

constexpr const char* kUtcForm = "o";
constexpr const char* kLocalForm = "G"; // how files of earlier versions wrote the time

std::string InnerXml(const pugi::xml_node& node) {
    std::ostringstream out;
    for (const pugi::xml_node& child : node.children()) child.print(out, "", pugi::format_raw);
    return out.str();
}

engine::DateTime ReadTime(const std::string& text) {
    engine::DateTime time;
    if (engine::DateTime::TryParseExact(text, kUtcForm, time) ||
        engine::DateTime::TryParseExact(text, kLocalForm, time))
        return time.ToUniversalTime();
    throw KitFileError("Time is not a date and time: " + text);
}

void Decipher(pugi::xml_node root) {
    const auto plain = BEUtil::Decrypt(root.text().get());
    if (!plain) throw KitFileError("the level does not decipher: " + plain.Error());
    root.remove_children();
    const pugi::xml_parse_result parsed = root.append_buffer(plain.Value().data(), plain.Value().size());
    if (!parsed) throw KitFileError(std::string("the deciphered level does not parse: ") + parsed.description());
}

} // namespace

void TownLevelFile::Awake() {
    const Game::SceneLoadMgr* scenes = Game::SceneLoadMgr::Instance();
    const auto* build = scenes ? dynamic_cast<const Game::BuildSceneState*>(scenes->CurrentLogic()) : nullptr;
    if (build) levelFileName = engine::Format("/Level{0}.dat", build->modelId);
}

int& TownLevelFile::StepCount() {
    if (sceneTown && sceneTown->buildStageRoot) return sceneTown->buildStageRoot->stepCount;
    return stepCount;
}

std::string TownLevelFile::LevelPath() const {
    return BEUtil::pathForDocumentsFile(engine::Application::persistentDataPath() + levelFileName);
}

bool TownLevelFile::Save() {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("item");
    KitXml::AppendValue(root, "ConfigVersion", std::to_string(configVersion));
    KitXml::AppendValue(root, "Time", engine::DateTime::UtcNow().ToString(kUtcForm));
    KitXml::AppendValue(root, "StepCount", std::to_string(StepCount()));
    if (encipherLevelFile) {
        const auto cipher = BEUtil::Encrypt(InnerXml(root));
        if (!cipher) {
            engine::Debug::LogError("TownLevelFile: cannot encipher the level: " + cipher.Error());
            return false;
        }
        root.remove_children();
        root.text().set(cipher.Value().c_str());
    }
    const std::string path = LevelPath();
    if (document.save_file(path.c_str())) return true;
    engine::Debug::LogError("TownLevelFile: cannot write " + path);
    return false;
}

bool TownLevelFile::Load() {
    std::error_code error;
    firstRun = !std::filesystem::exists(LevelPath(), error);
    if (firstRun) Save();
    InLoading = true;
    bool loaded = true;
    try {
        Read();
    } catch (const KitFileError& fault) {
        engine::Debug::LogError("TownLevelFile: " + LevelPath() + ": " + fault.what());
        loaded = false;
    }
    InLoading = false;
    return loaded;
}

void TownLevelFile::Read() {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(LevelPath().c_str());
    if (!parsed) throw KitFileError(std::string("the level does not parse: ") + parsed.description());
    pugi::xml_node root = document.document_element();
    const auto nodes = std::distance(root.children().begin(), root.children().end());
    if (nodes <= 1 && encipherLevelFile) Decipher(root);
    ParseLevel(document);
}

void TownLevelFile::ParseLevel(const pugi::xml_document& document) {
    for (const pugi::xml_node& child : document.document_element().children()) {
        const std::string_view name = child.name();
        if (name == "ConfigVersion") {
            configVersion = KitXml::Int(child, "value");
        } else if (name == "Time") {
            const double away = (engine::DateTime::UtcNow() - ReadTime(KitXml::Text(child, "value"))).TotalSeconds();
            BETime::timeAfterLastRun = std::max(0.0, away); // a clock set back gives no time away
        } else if (name == "StepCount") {
            StepCount() = KitXml::Int(child, "value");
        }
    }
}

} // namespace BE
