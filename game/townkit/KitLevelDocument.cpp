/*
 * Stores and restores a small progress record as XML. Save builds the elements under one root and,
 * when asked, swaps them for a single enciphered text; Load undoes that with Decipher and hands
 * the document to Parse, which fills the caller's fields and BETime's time away. Bad content
 * travels as KitFileError from the helpers up to Load, which logs it and answers false, whereas
 * Parse called directly lets it through.
 */
#include "game/townkit/KitLevelDocument.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/text/DateTime.h"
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

// Joins the children without their parent, so the result is a fragment with several top-level
// elements, which append_buffer in Decipher accepts.
std::string InnerXml(const pugi::xml_node& node) {
    std::ostringstream out;
    for (const pugi::xml_node& child : node.children()) child.print(out, "", pugi::format_raw);
    return out.str();
}

// Both forms end up in UTC, so Parse can subtract the result from UtcNow.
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
    // The cipher text is itself a child of the root and would otherwise stay beside the parsed
    // elements.
    root.remove_children();
    const pugi::xml_parse_result parsed = root.append_buffer(plain.Value().data(), plain.Value().size());
    if (!parsed) throw KitFileError(std::string("the deciphered level does not parse: ") + parsed.description());
}

} // namespace

std::string KitLevelDocument::Path(const LevelFileFields& fields) {
    return BEUtil::pathForDocumentsFile(engine::Application::persistentDataPath() + fields.levelFileName);
}

bool KitLevelDocument::Save(const LevelFileFields& fields, int stepCount) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("item");
    KitXml::AppendValue(root, "ConfigVersion", std::to_string(fields.configVersion));
    KitXml::AppendValue(root, "Time", engine::DateTime::UtcNow().ToString(kUtcForm));
    KitXml::AppendValue(root, "StepCount", std::to_string(stepCount));
    if (fields.encipherLevelFile) {
        const auto cipher = BEUtil::Encrypt(InnerXml(root));
        if (!cipher) {
            engine::Debug::LogError("level file: cannot encipher the level: " + cipher.Error());
            return false;
        }
        root.remove_children();
        root.text().set(cipher.Value().c_str());
    }
    const std::string path = Path(fields);
    if (document.save_file(path.c_str())) return true;
    engine::Debug::LogError("level file: cannot write " + path);
    return false;
}

bool KitLevelDocument::Load(LevelFileFields& fields, int& stepCount) {
    std::error_code error;
    fields.firstRun = !std::filesystem::exists(Path(fields), error);
    // The fresh file takes the caller's current values; a failed write surfaces below, when
    // load_file finds nothing to open.
    if (fields.firstRun) Save(fields, stepCount);
    fields.InLoading = true;
    bool loaded = true;
    try {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_file(Path(fields).c_str());
        if (!parsed) throw KitFileError(std::string("the level does not parse: ") + parsed.description());
        pugi::xml_node root = document.document_element();
        const auto nodes = std::distance(root.children().begin(), root.children().end());
        // Save leaves three elements in a plain file but one text node in an enciphered one, so
        // counting tells them apart and a plain file still loads with enciphering switched on.
        if (nodes <= 1 && fields.encipherLevelFile) Decipher(root);
        Parse(document, fields, stepCount);
    } catch (const KitFileError& fault) {
        engine::Debug::LogError("level file: " + Path(fields) + ": " + fault.what());
        loaded = false;
    }
    // Reached after a KitFileError as well, so a failed load does not leave the flag set.
    fields.InLoading = false;
    return loaded;
}

void KitLevelDocument::Parse(const pugi::xml_document& document, LevelFileFields& fields, int& stepCount) {
    for (const pugi::xml_node& child : document.document_element().children()) {
        const std::string_view name = child.name();
        if (name == "ConfigVersion") {
            fields.configVersion = KitXml::Int(child, "value");
        } else if (name == "Time") {
            // A file written at 10:00 and read at 10:05 UTC gives 300 seconds away.
            const double away = (engine::DateTime::UtcNow() - ReadTime(KitXml::Text(child, "value"))).TotalSeconds();
            BETime::timeAfterLastRun = std::max(0.0, away); // a clock set back gives no time away
        } else if (name == "StepCount") {
            stepCount = KitXml::Int(child, "value");
        }
    }
}

} // namespace BE
