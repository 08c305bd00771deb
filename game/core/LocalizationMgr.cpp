#include "game/core/LocalizationMgr.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/tables/TableMgr.h"

namespace Game {
namespace {

constexpr const char* kNoDefine = "[NoDefine]";

void replaceEnter(std::string& text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
}

template <Table<LanguageUnit_TableItem> TableMgr::*Field>
Table<LanguageUnit_TableItem>* tableOf() {
    TableMgr* tables = TableMgr::Instance();
    return tables == nullptr ? nullptr : &(tables->*Field);
}

} // namespace

void LocalizationMgr::Init() { currentLanguage = LanguageCodeFor(engine::Application::systemLanguage()); }

std::string LocalizationMgr::LanguageCodeFor(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return "CN";
    case SystemLanguage::German: return "DE";
    case SystemLanguage::Japanese: return "JP";
    case SystemLanguage::Korean: return "KR";
    case SystemLanguage::ChineseTraditional: return "TW";
    default: return "EN";
    }
}

std::string LocalizationMgr::lookup(LanguageTable* (*select)(), const std::string& key) {
    LanguageTable* table = select();
    if (table != nullptr) {
        TableValue value = table->GetItemValueByName(key, currentLanguage);
        if (std::string* text = std::get_if<std::string>(&value)) {
            replaceEnter(*text);
            return std::move(*text);
        }
        if (!std::holds_alternative<std::monostate>(value))
            engine::Debug::LogError("LocalizationMgr: the text of " + key + " is not a string");
    }
    return kNoDefine + key;
}

std::string LocalizationMgr::GetText(const std::string& key) {
    return lookup(tableOf<&TableMgr::languageTable>, key);
}
std::string LocalizationMgr::GetNameText(const std::string& key) {
    return lookup(tableOf<&TableMgr::languageNameTable>, key);
}
std::string LocalizationMgr::GetDescText(const std::string& key) {
    return lookup(tableOf<&TableMgr::languageDescTable>, key);
}
std::string LocalizationMgr::GetThemeText(const std::string& key) {
    return lookup(tableOf<&TableMgr::languageThemeTable>, key);
}

std::string LocalizationMgr::GetTextFormat(const std::string& key, std::span<const engine::FormatArg> args) {
    try {
        return engine::FormatList(GetText(key), args);
    } catch (const std::exception& error) {
        engine::Debug::LogError("LocalizationMgr.GetTextFormat " + key + ": " + error.what());
        return kNoDefine + key;
    }
}

std::string LocalizationMgr::GetImagePath(const std::string& key) {
    return "Language/" + currentLanguage + "/" + GetText(key);
}

} // namespace Game
