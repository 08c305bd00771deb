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

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Game {

class Player_TableItem;

// The one interface through which features read and change the player's saved state. The
// data itself belongs to the local save; changed parts are stored on the next tick.
class PlayerMgr : public Singleton<PlayerMgr> {
public:
    // The current time of game logic: the server clock, or the device clock without one.
    static engine::DateTime Now();

    // Listens to the user data store: each stored value marks the player dirty.
    PlayerMgr();
    ~PlayerMgr() override;

    // ---- Core ----
    PlayerData* GetPlayerData() const;
    void Init();
    void InitDefaultPlayerData();
    void MarkDirty(SyncDataKind kind);
    void Tick();
    bool DeleteSave();
    bool ImportLocalSave();
    void OnGameLaunch();
    void ReportUserProperties();
    void MarkTrackingReported();
    void OnRefresh(RefreshPeriod period);
    void OnDayRefresh();
    void OnUtcDayRefresh();
    void OnUtcWeekRefresh();
    void SetNewPlayerUnlimitedPowerFlag(std::int32_t flag);
    void AddDailyAdChestCount(std::int32_t n);
    bool GetIsNewPlayer() const { return isNewPlayer; }
    void SetIsNewPlayer(bool value) { isNewPlayer = value; }
    FinishSessionState& GetFinishSessionState() { return finishState; }
    void SetFinishSessionState(const FinishSessionState& state) { finishState = state; }
    std::string GetPlayerIdText() const;
    static std::int32_t ClampSum(std::int32_t a, std::int32_t b, std::int32_t max);
    static std::int32_t SplitPeriods(engine::TimeSpan& span, std::int32_t periodSeconds);

    // ---- Currencies and rewards ----
    std::int32_t GetCurrency(CurrencyType kind) const;
    std::int32_t GetDiamonds() const { return GetCurrency(CurrencyType::DIAMOND); }
    double GetLikes() const { return GetCurrency(CurrencyType::LIKE); }
    void SetCurrency(CurrencyType kind, std::int32_t value, bool raiseEvent);
    void RaiseCurrencyEvent(CurrencyType kind);
    bool AddCurrency(CurrencyType kind, std::int32_t amount, bool raiseEvent);
    void SpendCurrency(CurrencyType kind, std::int32_t amount, bool raiseEvent);
    static CurrencyType ItemTypeToCurrency(ItemType type);
    static std::string GetItemIconName(ItemType type);
    static std::string GetCurrencyIconName(CurrencyType kind);
    void AddReward(ItemType type, std::int32_t count, RewardSource source, bool show);
    void ApplyTimedReward(ItemType type, std::int32_t minutes);
    void AddUnlimitedPowerMinutes(std::int32_t minutes);
    bool IsUnlimitedPowerActive() const;
    void SetNoAds();

    // ---- Sets and parts ----
    SetData* GetSetData(std::int32_t setId) const;
    StageData* GetStageData(std::int32_t modelId) const;
    bool OpenSet(std::int32_t setId);
    void UnlockStage(std::int32_t modelId);
    std::int32_t EnterSet(std::int32_t setId, std::int32_t stageIndex);
    void FinishPart(std::int32_t nextPart, std::int32_t exp);
    void ResetStage(std::int32_t modelId);
    void ResetStageWaves(std::int32_t modelId);
    void SaveStageRecord(std::int32_t finishedWaves, std::int32_t maxWaves);
    void LightSetModel(std::int32_t setId);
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
    ThemeStateData* GetThemeData(std::int32_t themeId) const;
    bool UnlockTheme(std::int32_t themeId);
    void MarkThemeUnlocked(std::int32_t themeId);
    void MarkThemeStarted(std::int32_t themeId);
    void FinishTheme(std::int32_t themeId);
    bool IsThemeFinished(std::int32_t themeId) const;
    bool IsThemeRewardClaimed(std::int32_t themeId) const;
    bool CanClaimThemeReward(std::int32_t themeId) const;
    bool ClaimThemeReward(std::int32_t themeId);
    void GrantThemeRewardList(const std::vector<RewardItem>* rewards);
    std::int32_t CountModelSets(std::int32_t themeId) const;
    bool StartNextChapter();
    void CheckChapterAdvance();
    void UnlockTypedThemes();
    std::int32_t CountFinishedThemes() const;
    std::int32_t CountFinishedActivityThemes() const;
    void CompleteUpToChapter(std::int32_t chapter);

    // ---- Modules, guides and level ----
    bool IsModuleOpen(ModuleId id) const;
    void OpenModule(ModuleId id);
    void UnlockModulesByProgress();
    bool IsGuideFinished(std::int32_t guideId) const;
    void FinishGuide(std::int32_t guideId);
    std::int32_t GetPlayerLevel() const;
    std::int32_t GetPlayerExp() const;
    bool AddPlayerExp(std::int32_t n);
    bool SetPlayerExp(std::int32_t exp);
    void CheckLevelRewardKind(const Player_TableItem* row);

    // ---- Avatar items, card boxes and profile ----
    RecordMap<AvatarData>* GetAvatarDictionary(AvatarPartType kind) const;
    AvatarData* GetAvatarItem(AvatarPartType kind, std::int32_t itemId) const;
    // The avatar kind an item reward adds to; Undefine for other types.
    static AvatarPartType AvatarKindOf(ItemType type);
    bool AddAvatarItem(AvatarPartType kind, std::int32_t itemId, bool inUse);
    void SetAvatarItemUsed(AvatarPartType kind, std::int32_t itemId);
    void UseAvatarItem(AvatarPartType kind, std::int32_t itemId);
    void FixDefaultAvatarItems();
    CardBoxData* GetCardBoxData(std::int32_t boxId) const;
    CardBoxData* GetOrCreateCardBoxData(std::int32_t boxId);
    bool AddCardBoxProgress(std::int32_t boxId, std::int32_t cards);
    void ClearCardBoxRewards();
    void SaveCardBoxRewards(const std::vector<CardPickEntry>* picks);
    void UploadPlayerInfo(bool retry, bool checkNetwork, bool showErrorHint, std::function<void()> onNoNetwork);
    void SetPlayerName(const std::string& name);
    void OnChangePlayerInfoResponse(const std::string& reply, bool flag);
    void OnUploadPlayerInfoFailed(const std::string& error, bool flag);
    void OnPlayerResetDataResponse(const std::string& reply, bool flag);
    void OnResetDataFailed(const std::string& error, bool flag);
    // The JSON text of the profile upload body.
    std::string BuildPlayerInfoBody() const;

    bool isDirty = false;
    std::vector<SyncDataKind> dirtyParts;
    bool isNewPlayer = false;
    std::int32_t curModelID = 0;
    FinishSessionState finishState;
    bool energyShortPending = false;

private:
    void OnStoreValue(const std::string& key, StoreCategory category);
    void AddStat(StatKey key);
    void SetStat(StatKey key, std::int32_t value);
    std::int32_t GetStat(StatKey key) const;
    void GrantLikes(std::int32_t likes, RewardSource source);
    void ShowReward(ItemType type, std::int32_t count);
    void CompleteModel(StageData& stage, SetData& set, std::int32_t modelId, std::int32_t themeId);
    void ReportRankingLikes(std::int32_t likes, std::int32_t modelId);
    void CheckChapterFinished(std::int32_t themeId);
    void CompleteChapterModels(const std::vector<std::int32_t>& themeIds);
    void ReportVersion();
    void ReportFirstLaunch();
};

} // namespace Game
