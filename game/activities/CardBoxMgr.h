#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Game {

// Stand-in for the card box module until its subsystem is built: it keeps the set list of
// each theme it was given (every Set row whose model belongs to the theme).
class CardBoxMgr : public Singleton<CardBoxMgr> {
public:
    void Init() { PlaceholderCalls::Record("CardBoxMgr.Init"); }
    const std::vector<std::int32_t>* GetThemeSetIds(std::int32_t themeId) const {
        const auto found = themeSetIds.find(themeId);
        return found == themeSetIds.end() ? nullptr : &found->second;
    }
    void AddThemeSets(std::int32_t themeId);
    void RemoveObtainableSet(std::int32_t setId) {
        PlaceholderCalls::Record("CardBoxMgr.RemoveObtainableSet(" + std::to_string(setId) + ")");
    }
    bool IsThemeAllSetsFinished(std::int32_t themeId) const;
    bool IsSetInChapterTheme(std::int32_t setId) const;

    std::map<std::int32_t, std::vector<std::int32_t>> themeSetIds;
    // Ids of the sets a box can still grant.
    std::vector<std::int32_t> candidateSetIds;
};

} // namespace Game
