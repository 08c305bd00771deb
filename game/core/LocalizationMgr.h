#pragma once

#include "engine/core/Application.h"
#include "engine/text/FormatArg.h"
#include "game/core/Singleton.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Game {

enum class TextTable;

// Player-facing texts by key from the four language tables, in the column of the current language.
class LocalizationMgr : public Singleton<LocalizationMgr> {
public:
    static void Init();
    static std::string LanguageCodeFor(engine::SystemLanguage language);
    static void SetLanguage(const std::string& code) { currentLanguage = code; }
    static const std::string& Language() { return currentLanguage; }

    // Each answers "[NoDefine]" + key when the text cannot be found; "\n" pairs become line breaks.
    static std::string GetText(const std::string& key);
    static std::string GetNameText(const std::string& key);
    static std::string GetDescText(const std::string& key);
    static std::string GetThemeText(const std::string& key);
    // GetText used as a composite format; a format failure is logged and gives "[NoDefine]" + key.
    static std::string GetTextFormat(const std::string& key, std::span<const engine::FormatArg> args);
    template <class... Args>
    static std::string GetTextFormat(const std::string& key, const Args&... args) {
        const std::vector<engine::FormatArg> list{engine::FormatArg(args)...};
        return GetTextFormat(key, std::span<const engine::FormatArg>(list));
    }
    // "Language/<code>/<text of key>": the path of a language-specific picture.
    static std::string GetImagePath(const std::string& key);
    // Re-localises every text and image under `root` (inactive ones too) that carries a
    // TextAppend key; an image takes the language picture when one exists.
    static void LocalizeTree(engine::GameObject* root);

    static inline std::string currentLanguage = "EN";

private:
    static std::string lookup(TextTable table, const std::string& key);
    static void localizeTexts(engine::GameObject& root);
    static void localizeImages(engine::GameObject& root);
};

} // namespace Game
