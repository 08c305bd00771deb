#pragma once

#include "game/core/types/RewardItem.h"
#include "game/core/types/RewardSource.h"
#include "game/save/PlayerData.h"

#include <cstdint>
#include <vector>

namespace Game {

class PlayerMgr;

// The rules of the player's progress through sets, parts, themes and chapters. The records are
// the player data's; the module's own state (the set entered last, the last part's result) stays
// with the player module it serves.
class PlayerProgress {
public:
    explicit PlayerProgress(PlayerMgr& player) : player(player) {}

    // ---- Sets and parts ----
    // The set record, loaded on first use; null without one.
    SetData* GetSetData(std::int32_t setId) const;
    // The stage record of a model, loaded on first use; null without one.
    StageData* GetStageData(std::int32_t modelId) const;
    // Owns the set and unlocks its model and theme; false without its Set and Model rows or a model name.
    bool OpenSet(std::int32_t setId);
    // Creates or unlocks the stage record of a model and stores it.
    void UnlockStage(std::int32_t modelId);
    // Makes the set current and counts an entry into its model; returns the model id, 0 when refused.
    std::int32_t EnterSet(std::int32_t setId, std::int32_t stageIndex);
    // Records the built part of the current model with its experience, likes and points.
    void FinishPart(std::int32_t nextPart, std::int32_t exp);
    // Puts the model back to its first part, not finished.
    void ResetStage(std::int32_t modelId);
    // Clears the interrupted steps of a model and the interrupted-stage record.
    void ResetStageWaves(std::int32_t modelId);
    // Stores the interrupted-stage record of the current model.
    void SaveStageRecord(std::int32_t finishedWaves, std::int32_t maxWaves);
    // Lights the model of an owned set.
    void LightSetModel(std::int32_t setId);
    // Marks the model lit and stores its stage record.
    void LightModel(std::int32_t modelId);
    bool IsStageFinished(std::int32_t modelId) const;
    bool IsSetFinished(std::int32_t setId) const;
    std::int32_t CountFinishedSets() const;
    std::int32_t CountFinishedStages() const;
    bool AreAllStagesFinished() const;
    bool HasFinishedUnclaimedSet(std::int32_t themeId) const;
    bool AreAllThemeSetsOpen(std::int32_t themeId) const;
    bool AreAllChapterSetsOpen(std::int32_t chapter) const;

    // ---- Themes and chapters ----
    // The theme record, loaded on first use; null without one.
    ThemeStateData* GetThemeData(std::int32_t themeId) const;
    // Creates the record of a theme not yet known; a chapter theme adds its sets to the unlocked count.
    bool UnlockTheme(std::int32_t themeId);
    // Marks a known theme unlocked, once.
    void MarkThemeUnlocked(std::int32_t themeId);
    // Marks a known theme started, once.
    void MarkThemeStarted(std::int32_t themeId);
    // Marks the theme finished and checks whether its chapter is finished.
    void FinishTheme(std::int32_t themeId);
    bool IsThemeFinished(std::int32_t themeId) const;
    bool IsThemeRewardClaimed(std::int32_t themeId) const;
    bool CanClaimThemeReward(std::int32_t themeId) const;
    // Grants the reward of a finished theme once; false when it cannot be claimed.
    bool ClaimThemeReward(std::int32_t themeId);
    // Grants the first reward of the list and shows it.
    void GrantThemeRewardList(const std::vector<RewardItem>* rewards);
    // The number of sets whose model belongs to the theme.
    std::int32_t CountModelSets(std::int32_t themeId) const;
    // Starts the chapter after the current one and unlocks its themes; false at the last chapter.
    bool StartNextChapter();
    // Starts the next chapter once half of the unlocked sets are finished.
    void CheckChapterAdvance();
    // Unlocks every theme of a typed (event) kind.
    void UnlockTypedThemes();
    std::int32_t CountFinishedThemes() const;
    std::int32_t CountFinishedActivityThemes() const;
    // Opens all modules, finishes all guides and completes every chapter up to the given one.
    void CompleteUpToChapter(std::int32_t chapter);

private:
    void GrantLikes(std::int32_t likes, RewardSource source);
    void CompleteModel(StageData& stage, SetData& set, std::int32_t modelId, std::int32_t themeId);
    void ReportRankingLikes(std::int32_t likes, std::int32_t modelId);
    void CheckChapterFinished(std::int32_t themeId);
    void CompleteChapterModels(const std::vector<std::int32_t>& themeIds);

    PlayerMgr& player;
};

} // namespace Game
