/*
 * Turns text keys into strings of the current language and writes them onto a tree of UI objects.
 * The four getters share one lookup in the table rows, and formatted texts and picture paths build
 * on GetText. LocalizeTree takes each key from the TextAppend beside the element; texts are set at
 * once, pictures in a load callback. Everything reads the static language code when called, so
 * elements already on screen keep their old language until LocalizeTree runs over them again.
 */
#include "game/core/LocalizationMgr.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AssetLoads.h"
#include "game/core/TableRows.h"
#include "game/core/TextAppend.h"

namespace Game {
namespace {

constexpr const char* kNoDefine = "[NoDefine]";

void replaceEnter(std::string& text) {
    // Each replacement shortens the text by one character, so the search resumes right after the
    // new line break and adjacent pairs are found too. In a\nb the pair at 1 becomes one character
    // and the search goes on at 2, the b.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
}

// The key of the TextAppend on the element's object; empty when there is none.
std::string appendKeyOf(const engine::Component& element) {
    const TextAppend* append = element.GetComponent<TextAppend>();
    return append == nullptr ? std::string() : append->m_KeyString;
}

} // namespace

// Overwrites whatever SetLanguage stored before, so a saved choice has to be set after this.
void LocalizationMgr::Init() { currentLanguage = LanguageCodeFor(engine::Application::systemLanguage()); }

std::string LocalizationMgr::LanguageCodeFor(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
        return "CN";
    case SystemLanguage::German:
        return "DE";
    case SystemLanguage::Japanese:
        return "JP";
    case SystemLanguage::Korean:
        return "KR";
    case SystemLanguage::ChineseTraditional:
        return "TW";
    // A system language without a case of its own falls back to English.
    default:
        return "EN";
    }
}

std::string LocalizationMgr::lookup(TextTable table, const std::string& key) {
    TableRows* rows = TableRows::Get();
    TextCell cell = rows ? rows->Text(table, key, currentLanguage) : TextCell();
    if (cell.kind == TextCell::Kind::Text) {
        replaceEnter(cell.text);
        return std::move(cell.text);
    }
    // Only a cell of the wrong type is logged. A key that is simply not found shows up through its
    // marker alone: "shop_title" gives "[NoDefine]shop_title".
    if (cell.kind == TextCell::Kind::NotText)
        engine::Debug::LogError("LocalizationMgr: the text of " + key + " is not a string");
    return kNoDefine + key;
}

std::string LocalizationMgr::GetText(const std::string& key) { return lookup(TextTable::Text, key); }
std::string LocalizationMgr::GetNameText(const std::string& key) { return lookup(TextTable::Name, key); }
std::string LocalizationMgr::GetDescText(const std::string& key) { return lookup(TextTable::Desc, key); }
std::string LocalizationMgr::GetThemeText(const std::string& key) { return lookup(TextTable::Theme, key); }

std::string LocalizationMgr::GetTextFormat(const std::string& key, std::span<const engine::FormatArg> args) {
    try {
        // A missing key does not throw here: GetText answers the marker, which is then used as the
        // format. The catch covers formats that do not fit their arguments.
        return engine::FormatList(GetText(key), args);
    } catch (const std::exception& error) {
        engine::Debug::LogError("LocalizationMgr.GetTextFormat " + key + ": " + error.what());
        return kNoDefine + key;
    }
}

std::string LocalizationMgr::GetImagePath(const std::string& key) {
    return "Language/" + currentLanguage + "/" + GetText(key);
}

void LocalizationMgr::LocalizeTree(engine::GameObject* root) {
    if (root == nullptr) return;
    localizeTexts(*root);
    localizeImages(*root);
}

void LocalizationMgr::localizeTexts(engine::GameObject& root) {
    for (engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>(true)) {
        const std::string key = appendKeyOf(*text);
        // An element without a key keeps the text it was built with.
        if (!key.empty()) text->SetText(GetText(key));
    }
}

void LocalizationMgr::localizeImages(engine::GameObject& root) {
    for (engine::ui::Image* image : root.GetComponentsInChildren<engine::ui::Image>(true)) {
        const std::string key = appendKeyOf(*image);
        if (key.empty()) continue;
        AssetLoads::LoadOnce<engine::Sprite>(GetImagePath(key), [image](engine::Sprite* sprite) {
            // Without a sprite for this language the image keeps its present picture and size.
            if (!sprite) return;
            image->sprite = sprite;
            // The language picture may differ in size from the one it replaces, so the element is
            // resized to fit it.
            image->SetNativeSize();
        });
    }
}

} // namespace Game
