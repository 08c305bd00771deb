#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "game/core/Singleton.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/ModuleId.h"
#include "game/core/types/RewardItem.h"
#include "game/core/types/RewardSource.h"
#include "game/core/types/SyncDataKind.h"
#include "game/net/RefreshPeriod.h"
#include "game/net/StatKey.h"
#include "game/net/StoreCategory.h"
#include "game/save/AvatarPartType.h"
#include "game/save/CardPickEntry.h"
#include "game/save/FinishSessionState.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerItemCatalog.h"
#include "game/save/PlayerNetAccess.h"
#include "game/save/PlayerProfileUpload.h"
#include "game/save/PlayerProgress.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class Player_TableItem;

// The one interface through which features read and change the player's saved state. The
// data itself belongs to the local save; changed parts are stored on the next tick. The rules of
// progress, the item mappings and the profile upload are its collaborators'; it forwards to them.
class PlayerMgr : public Singleton<PlayerMgr> {
public:
    // The current time of game logic: the server clock, or the device clock without one.
    static engine::DateTime Now();

    // Listens to the user data store: each stored value marks the player dirty. Is the net
    // subsystem's player data access while it lives.
    PlayerMgr();
    ~PlayerMgr() override;

    // ---- Core ----
    // The local save's player data, looked up on every call; null before the save is set up.
    PlayerData* GetPlayerData() const;
    // Builds a new player on the first run, else loads the data; subscribes to the refresh event once.
    void Init();
    // Builds the data of a new player and queues all of it for storing.
    void InitDefaultPlayerData();
    // Marks the data changed and queues the part once; None only marks.
    void MarkDirty(SyncDataKind kind);
    // Stores the queued parts and recounts the red dots, when something changed.
    void Tick();
    // Deletes the save file and its backup; always false.
    bool DeleteSave();
    // Imports a local save file into a store not yet initialised; true when one was imported.
    bool ImportLocalSave();
    // The launch steps: default items, chapter and module checks, version and launch reports.
    void OnGameLaunch();
    // Sets the currency user properties; on a new day stores the login time and reports the amounts.
    void ReportUserProperties();
    // Sets the tracking-reported preference once.
    void MarkTrackingReported();
    // Runs the handler of a local day, UTC day or UTC week refresh.
    void OnRefresh(RefreshPeriod period);
    // Zeroes the daily part and energy purchase counters and the ad chest count.
    void OnDayRefresh();
    // Zeroes the day likes.
    void OnUtcDayRefresh();
    // Zeroes the week likes.
    void OnUtcWeekRefresh();
    void SetNewPlayerUnlimitedPowerFlag(std::int32_t flag);
    // Adds n to today's ad chest count.
    void AddDailyAdChestCount(std::int32_t n);
    // Something changed since the last tick.
    bool IsDirty() const { return isDirty; }
    // The parts waiting to be stored, in the order first marked.
    const std::vector<SyncDataKind>& GetDirtyParts() const { return dirtyParts; }
    bool GetIsNewPlayer() const { return isNewPlayer; }
    void SetIsNewPlayer(bool value) { isNewPlayer = value; }
    // The model of the set entered last.
    std::int32_t GetCurModelID() const { return curModelID; }
    void SetCurModelID(std::int32_t modelId) { curModelID = modelId; }
    FinishSessionState& GetFinishSessionState() { return finishState; }
    void SetFinishSessionState(const FinishSessionState& state) { finishState = state; }
    // Set when a spend leaves less energy than a build costs, until the energy offer is closed.
    bool IsEnergyShortPending() const { return energyShortPending; }
    void SetEnergyShortPending(bool value) { energyShortPending = value; }
    std::string GetPlayerIdText() const;
    static std::int32_t ClampSum(std::int32_t a, std::int32_t b, std::int32_t max);
    static std::int32_t SplitPeriods(engine::TimeSpan& span, std::int32_t periodSeconds);

    // ---- Currencies and rewards ----
    std::int32_t GetCurrency(CurrencyType kind) const;
    std::int32_t GetDiamonds() const { return GetCurrency(CurrencyType::DIAMOND); }
    double GetLikes() const { return GetCurrency(CurrencyType::LIKE); }
    // Stores the amount as it is; raises the currency event when asked.
    void SetCurrency(CurrencyType kind, std::int32_t value, bool raiseEvent);
    // Broadcasts the currency event of the kind.
    void RaiseCurrencyEvent(CurrencyType kind);
    // Adds the amount, capped at the largest int32; false for a negative amount.
    bool AddCurrency(CurrencyType kind, std::int32_t amount, bool raiseEvent);
    // Takes the amount, never below 0; nothing for an amount of 0 or less.
    void SpendCurrency(CurrencyType kind, std::int32_t amount, bool raiseEvent);
    static CurrencyType ItemTypeToCurrency(ItemType type) { return PlayerItemCatalog::ItemTypeToCurrency(type); }
    static std::string GetItemIconName(ItemType type) { return PlayerItemCatalog::GetItemIconName(type); }
    static std::string GetCurrencyIconName(CurrencyType kind) { return PlayerItemCatalog::GetCurrencyIconName(kind); }
    // Grants one reward, shows it when asked and reports its source to analytics.
    void AddReward(ItemType type, std::int32_t count, RewardSource source, bool show);
    // Grants unlimited-energy minutes and raises the unlimited-energy event.
    void ApplyTimedReward(ItemType type, std::int32_t minutes);
    // Extends the unlimited-energy period, or keeps the minutes until the energy module opens.
    void AddUnlimitedPowerMinutes(std::int32_t minutes);
    bool IsUnlimitedPowerActive() const;
    // Stores the no-ads purchase.
    void SetNoAds();

    // ---- Sets and parts (PlayerProgress) ----
    SetData* GetSetData(std::int32_t setId) const { return progress.GetSetData(setId); }
    StageData* GetStageData(std::int32_t modelId) const { return progress.GetStageData(modelId); }
    bool OpenSet(std::int32_t setId) { return progress.OpenSet(setId); }
    void UnlockStage(std::int32_t modelId) { progress.UnlockStage(modelId); }
    std::int32_t EnterSet(std::int32_t setId, std::int32_t stageIndex) { return progress.EnterSet(setId, stageIndex); }
    void FinishPart(std::int32_t nextPart, std::int32_t exp) { progress.FinishPart(nextPart, exp); }
    void ResetStage(std::int32_t modelId) { progress.ResetStage(modelId); }
    void ResetStageWaves(std::int32_t modelId) { progress.ResetStageWaves(modelId); }
    void SaveStageRecord(std::int32_t finishedWaves, std::int32_t maxWaves) {
        progress.SaveStageRecord(finishedWaves, maxWaves);
    }
    void LightSetModel(std::int32_t setId) { progress.LightSetModel(setId); }
    void LightModel(std::int32_t modelId) { progress.LightModel(modelId); }
    bool IsStageFinished(std::int32_t modelId) const { return progress.IsStageFinished(modelId); }
    bool IsSetFinished(std::int32_t setId) const { return progress.IsSetFinished(setId); }
    std::int32_t CountFinishedSets() const { return progress.CountFinishedSets(); }
    std::int32_t CountFinishedStages() const { return progress.CountFinishedStages(); }
    bool AreAllStagesFinished() const { return progress.AreAllStagesFinished(); }
    bool HasFinishedUnclaimedSet(std::int32_t themeId) const { return progress.HasFinishedUnclaimedSet(themeId); }
    bool AreAllThemeSetsOpen(std::int32_t themeId) const { return progress.AreAllThemeSetsOpen(themeId); }
    bool AreAllChapterSetsOpen(std::int32_t chapter) const { return progress.AreAllChapterSetsOpen(chapter); }

    // ---- Themes and chapters (PlayerProgress) ----
    ThemeStateData* GetThemeData(std::int32_t themeId) const { return progress.GetThemeData(themeId); }
    bool UnlockTheme(std::int32_t themeId) { return progress.UnlockTheme(themeId); }
    void MarkThemeUnlocked(std::int32_t themeId) { progress.MarkThemeUnlocked(themeId); }
    void MarkThemeStarted(std::int32_t themeId) { progress.MarkThemeStarted(themeId); }
    void FinishTheme(std::int32_t themeId) { progress.FinishTheme(themeId); }
    bool IsThemeFinished(std::int32_t themeId) const { return progress.IsThemeFinished(themeId); }
    bool IsThemeRewardClaimed(std::int32_t themeId) const { return progress.IsThemeRewardClaimed(themeId); }
    bool CanClaimThemeReward(std::int32_t themeId) const { return progress.CanClaimThemeReward(themeId); }
    bool ClaimThemeReward(std::int32_t themeId) { return progress.ClaimThemeReward(themeId); }
    void GrantThemeRewardList(const std::vector<RewardItem>* rewards) { progress.GrantThemeRewardList(rewards); }
    std::int32_t CountModelSets(std::int32_t themeId) const { return progress.CountModelSets(themeId); }
    bool StartNextChapter() { return progress.StartNextChapter(); }
    void CheckChapterAdvance() { progress.CheckChapterAdvance(); }
    void UnlockTypedThemes() { progress.UnlockTypedThemes(); }
    std::int32_t CountFinishedThemes() const { return progress.CountFinishedThemes(); }
    std::int32_t CountFinishedActivityThemes() const { return progress.CountFinishedActivityThemes(); }
    void CompleteUpToChapter(std::int32_t chapter) { progress.CompleteUpToChapter(chapter); }

    // ---- Modules, guides and level ----
    bool IsModuleOpen(ModuleId id) const;
    // Opens the module once and refreshes the tasks or activities it starts.
    void OpenModule(ModuleId id);
    // Opens the modules due at the finished part count and the level.
    void UnlockModulesByProgress();
    bool IsGuideFinished(std::int32_t guideId) const;
    // Records the guide as finished, once.
    void FinishGuide(std::int32_t guideId);
    std::int32_t GetPlayerLevel() const;
    std::int32_t GetPlayerExp() const;
    // Adds experience; true when a level was gained.
    bool AddPlayerExp(std::int32_t n);
    // Sets the experience and gains every level it pays for; true when a level was gained.
    bool SetPlayerExp(std::int32_t exp);
    // Notes in the finish state whether the level's rewards are all treasure boxes.
    void CheckLevelRewardKind(const Player_TableItem* row);

    // ---- Avatar items and card boxes ----
    RecordMap<AvatarData>* GetAvatarDictionary(AvatarPartType kind) const;
    AvatarData* GetAvatarItem(AvatarPartType kind, std::int32_t itemId) const;
    static AvatarPartType AvatarKindOf(ItemType type) { return PlayerItemCatalog::AvatarKindOf(type); }
    // Adds an item not yet owned and counts it; false when owned or the kind has no items.
    bool AddAvatarItem(AvatarPartType kind, std::int32_t itemId, bool inUse);
    // Marks an owned item as used.
    void SetAvatarItemUsed(AvatarPartType kind, std::int32_t itemId);
    // Makes the item the current one of its kind and raises the kind's event.
    void UseAvatarItem(AvatarPartType kind, std::int32_t itemId);
    // Gives every kind without a current item the default item.
    void FixDefaultAvatarItems();
    CardBoxData* GetCardBoxData(std::int32_t boxId) const;
    // The card box record, created at level 1 when absent.
    CardBoxData* GetOrCreateCardBoxData(std::int32_t boxId);
    // Adds cards to the box; true when they complete a level.
    bool AddCardBoxProgress(std::int32_t boxId, std::int32_t cards);
    // Forgets the pending card rewards.
    void ClearCardBoxRewards();
    // Keeps the picked cards as pending rewards, one per card box type.
    void SaveCardBoxRewards(const std::vector<CardPickEntry>* picks);

    // ---- Profile upload (PlayerProfileUpload) ----
    void UploadPlayerInfo(bool retry, bool checkNetwork, bool showErrorHint, std::function<void()> onNoNetwork) {
        profileUpload.UploadPlayerInfo(retry, checkNetwork, showErrorHint, std::move(onNoNetwork));
    }
    void SetPlayerName(const std::string& name) { profileUpload.SetPlayerName(name); }
    void OnChangePlayerInfoResponse(const std::string& reply, bool flag) {
        profileUpload.OnChangePlayerInfoResponse(reply, flag);
    }
    void OnUploadPlayerInfoFailed(const std::string& error, bool flag) {
        profileUpload.OnUploadPlayerInfoFailed(error, flag);
    }
    void OnPlayerResetDataResponse(const std::string& reply, bool flag) {
        profileUpload.OnPlayerResetDataResponse(reply, flag);
    }
    void OnResetDataFailed(const std::string& error, bool flag) { profileUpload.OnResetDataFailed(error, flag); }
    // The JSON text of the profile upload body.
    std::string BuildPlayerInfoBody() const { return profileUpload.BuildPlayerInfoBody(); }

    // ---- Statistics counters of the player module ----
    // Adds 1 to the counter.
    void AddStat(StatKey key);
    // Sets the counter.
    void SetStat(StatKey key, std::int32_t value);
    std::int32_t GetStat(StatKey key) const;

private:
    void OnStoreValue(const std::string& key, StoreCategory category);
    void ShowReward(ItemType type, std::int32_t count);
    void ReportVersion();
    void ReportFirstLaunch();

    bool isDirty = false;
    std::vector<SyncDataKind> dirtyParts;
    bool isNewPlayer = false;
    std::int32_t curModelID = 0;
    FinishSessionState finishState;
    bool energyShortPending = false;
    PlayerProgress progress{*this};
    PlayerProfileUpload profileUpload{*this};
    PlayerNetAccess netAccess{*this};
};

} // namespace Game
