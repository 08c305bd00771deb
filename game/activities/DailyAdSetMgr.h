#pragma once

#include "game/core/Singleton.h"
#include "game/net/RefreshPeriod.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

class DailyAdSet_TableItem;

// The daily ad sets: today's DailyFreeSet row, the slot to claim next, the ads watched per slot
// and the rows whose set was obtained, all kept in the user data store; a new UTC day moves on
// to the next row not yet obtained.
class DailyAdSetMgr : public Singleton<DailyAdSetMgr> {
public:
    static constexpr int kKeyVersion = 1;
    static constexpr int kSlotCount = 3;
    static constexpr const char* kWindowName = "DailyAdSetUI";

    // Moves its first-run keys when the player is copied into the store.
    DailyAdSetMgr();
    ~DailyAdSetMgr() override;

    // Loads the obtained rows, lists today's candidates, picks the saved row of today.
    void Init();
    // Puts the module's main-screen entries and red-dot counts in their registry (again).
    static void RegisterScreenEntries();
    // A new UTC day resets at once, or when the window closes while it is open.
    void OnRefresh(RefreshPeriod period);

    bool IsUnlocked() const;
    bool IsTodayEmpty() const;
    bool IsActive() const;
    bool HasRewardLeft() const;
    const DailyAdSet_TableItem* GetCurrentSet() const { return currentSet; }
    std::int32_t GetRewardIndex() const;
    // Moves on to the next slot.
    void AdvanceRewardIndex();
    // Ads watched for a slot of today's row; -1 when the saved index is outside today's list.
    std::int32_t GetWatchedAdCount(int slot) const;
    void AddWatchedAd(int slot);
    bool IsSetObtained(std::int32_t rowId) const;
    // Adds the row once; with save the obtained list is stored.
    void AddObtainedSet(std::int32_t rowId, bool save);
    void SetToNextFlag(std::int32_t flag);
    // The day reset: first slot, next candidate row, watch counts back to 0.
    void ResetDay();
    void SetResetPending(bool pending) { resetPending = pending; }
    // Runs a reset that waited for the window.
    void ApplyPendingReset();
    // Copies the values kept on the device into the user data store (once per install).
    void SyncUserData();

    std::vector<std::int32_t> todayIds;
    std::vector<std::int32_t> obtainedIds;
    const DailyAdSet_TableItem* currentSet = nullptr;
    bool resetPending = false;

private:
    static std::string VersionedKey(const std::string& key);
    static std::string WatchKey(std::int32_t rowId, int slot);
    static std::string Joined(const std::vector<std::int32_t>& ids);
    static std::vector<std::int32_t> SplitIds(const std::string& text);
    std::string GetText(const std::string& key) const;
    std::int32_t GetNumber(const std::string& key) const;
    void SetText(const std::string& key, const std::string& value) const;
    void SetNumber(const std::string& key, std::int32_t value) const;
    void LoadObtainedSets();
    void FillTodayCandidates();
    void SaveTodayIds() const;
    void SaveObtainedSets() const;
    void LoadCurrentSet();
    void PickTodaySet();
    void ResetWatchCounts() const;
    std::string TodayWatchKey(int slot) const;
    static const DailyAdSet_TableItem* Row(std::int32_t id);

    bool listening_ = false;
};

} // namespace Game
