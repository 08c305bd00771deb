#pragma once

#include "game/core/BoxOpening.h"
#include "game/core/Singleton.h"
#include "game/core/types/RewardGroup.h"
#include "game/core/types/RewardItem.h"
#include "game/save/CardPickEntry.h"
#include "game/save/ThemeSetIndex.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class CardBox_TableItem;

class Model_TableItem;

// The boxes that hand out sets: owns each theme's set list, the sets a box may still grant with
// their card box types (model tags), the set box roll, the card picks and the chosen cards.
class CardBoxMgr : public Singleton<CardBoxMgr>, public ThemeSetIndex, public BoxOpening {
public:
    static constexpr std::int32_t kThirdSetId = 1016;
    static constexpr std::int32_t kFourthSetId = 1004;

    // Builds the theme lists and the obtainable sets from the tables and the player's data.
    void Init();
    // Puts the module's main-screen entries and red-dot counts in their registry (again).
    static void RegisterScreenEntries();
    // Logs every CardBox row that cannot serve a level: no cards to complete it (levelup 0 or
    // less) or a negative or reversed card range; such a level offers no picks. Its levels.
    static std::vector<std::int32_t> CheckBoxRows();
    static bool IsUsableRow(const CardBox_TableItem& row);
    // Adds the not owned, buildable sets of a newly unlocked theme (nothing before Init).
    void AddThemeSets(std::int32_t themeId) override;
    void AddThemeSetsOfThemes(const std::vector<std::int32_t>& themeIds);
    // Takes a set that became owned out of the obtainable list.
    void RemoveObtainableSet(std::int32_t setId) override;

    const std::vector<std::int32_t>* GetThemeSetIds(std::int32_t themeId) const override;
    bool IsTagExhausted(std::int32_t type) const;
    bool IsSetInChapterTheme(std::int32_t setId) const override;
    // Every set of the theme is finished; false for a theme without sets.
    bool IsThemeAllSetsOwned(std::int32_t themeId) const override;
    std::vector<std::int32_t> GetOwnedSetIds() const;
    // Owned sets of chapter themes that are not finished yet.
    std::int32_t CountUnfinishedChapterSets() const;

    // Rolls one set box (diamond odds or standard odds): one set, or one item reward when no set
    // can be granted. Grants nothing.
    RewardGroup RollCardBox(bool byDiamond);
    RewardGroup RollThreeItemRewards();
    // Grants a random obtainable set of the type (any type for 0 or less) and opens its reveal.
    void GrantRandomSet(std::int32_t type);
    // Grants every reward (source OpenBox), then opens "OpenBoxUI" with the list; it runs
    // `onClose` when its reward pop-up closes.
    static void GrantAndShowOpenBox(const std::vector<RewardItem>& rewards, std::function<void()> onClose);
    void GrantAndShow(const std::vector<RewardItem>& rewards, std::function<void()> onClose) override {
        GrantAndShowOpenBox(rewards, std::move(onClose));
    }

    // Guaranteed or random picks, by `isGuarantee`; none when no type is open and picks are random.
    std::optional<std::vector<CardPickEntry>> BuildCardPicks(const std::vector<std::int32_t>& unused);
    // No picks are kept for the card-choice screens.
    std::optional<std::vector<CardPickEntry>> GetPendingCardPicks() const { return std::nullopt; }
    std::int32_t GetCardCount(std::int32_t type) const;
    void AddChosenCard(std::int32_t type) { chosenCardIds.push_back(type); }
    void ClearChosenCards() { chosenCardIds.clear(); }
    // Finished set records over all set records; 0 without records.
    float GetFinishedSetRatio() const;

    bool isGuarantee = false;
    bool isInited = false;
    std::vector<std::int32_t> obtainableSetIds;
    std::vector<std::int32_t> obtainableTags;
    std::vector<std::int32_t> chosenCardIds;
    std::map<std::int32_t, std::vector<std::int32_t>> themeSetIds;

private:
    bool IsOwned(std::int32_t setId) const;
    bool IsObtainable(std::int32_t setId) const;
    void AddObtainable(std::int32_t setId, const Model_TableItem& model);
    bool YieldsSet(bool byDiamond) const;
    std::optional<std::int32_t> PickSetId() const;
    static RewardItem RollItem();
    std::vector<std::int32_t> OpenTypesByProgress() const;
    std::vector<CardPickEntry> MakePicks(const std::vector<std::int32_t>& types) const;
    std::vector<CardPickEntry> RandomPicks() const;
    std::vector<CardPickEntry> GuaranteedPicks() const;
    std::vector<CardPickEntry> LeastNeededPicks() const;
};

} // namespace Game
