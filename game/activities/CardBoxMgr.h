#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

#include "game/core/types/RewardItem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Game {

// Stand-in for the card box module until its subsystem is built: it keeps the set list of
// each theme it was given (every Set row whose model belongs to the theme) and opens boxes.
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
    // Grants every reward (source OpenBox), then opens "OpenBoxUI" with the list; it runs
    // `onClose` when its reward pop-up closes.
    static void GrantAndShowOpenBox(const std::vector<RewardItem>& rewards, std::function<void()> onClose);

    std::map<std::int32_t, std::vector<std::int32_t>> themeSetIds;
    // Ids of the sets a box can still grant.
    std::vector<std::int32_t> candidateSetIds;
};

} // namespace Game
