#pragma once

#include "engine/text/DateTime.h"
#include "game/core/Singleton.h"
#include "game/core/types/RewardItem.h"
#include "game/net/RefreshPeriod.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class BattlePassData;
class SpinData;

// The standing battle pass (info row 1, level rows by level number, product BP) and its brick
// carnival wheel (SpinInfo 1, reward group 1, a round per local day). The module holds a pass
// record and a carnival record only once they are attached (StartStanding attaches the saved
// ones); without one, every operation answers false, 0 or none and logs why.
class BattlePassMgr : public Singleton<BattlePassMgr> {
public:
    static constexpr int kInfoRow = 1;
    static constexpr int kCarnivalGroup = 1;
    static constexpr int kProduct = 14;

    BattlePassMgr();
    ~BattlePassMgr() override;

    // Reads the constants of the two info rows, checks both periods and listens for the day.
    void Init();
    // Attaches the saved pass and carnival records (read again at every call, as each login
    // brings its player's), runs Init and opens the periods; the game's data start calls it.
    void StartStanding();
    // Puts the module's main-screen entries and red-dot counts in their registry (again).
    static void RegisterScreenEntries();
    // Starts a new pass or carnival period where none is open; true when one started.
    bool OpenPeriods();
    // Writes the attached records to the user data store and marks the player data changed.
    void Save() const;

    void StartPass();
    bool SetExp(std::int32_t total);
    bool AddExp(std::int32_t amount);
    void AddBonusExp(std::int32_t amount);
    bool ClaimLevelReward(std::int32_t level, bool premium);
    void BuyPremium();
    void OnPremiumBought(const std::string& product, const std::string& message, bool showReward);
    std::int32_t GetSkipAllCost() const;
    bool SkipAllLevels();
    bool IsPassOpen() const;
    bool CheckPassOpen();
    bool IsPassFinished();
    bool HasClaimableReward() const;
    engine::DateTime GetPassEndTime() const;
    std::int32_t GetProductId() const { return productId; }

    void StartCarnival();
    // A new round while the carnival period is open; an open carnival window comes back.
    void ResetCarnivalRound();
    bool CheckCarnivalOpen();
    bool IsCarnivalOpen() const;
    engine::DateTime GetCarnivalEndTime() const;
    bool IsCarnivalFinished();
    bool IsSpinCountUsedUp() const;
    bool HasFreeSpin() const;
    std::int32_t GetSpinCost() const;
    // One spin: the SpinReward id won, 0 when none was made (a paid spin needs the free one first).
    std::int32_t StartSpin(bool paid);
    std::int32_t DrawSpinReward() const;
    std::optional<std::vector<RewardItem>> ClaimSpinReward(std::int32_t id);
    bool IsFirstReward(std::int32_t id) const;
    void OnRefresh(RefreshPeriod period);

    BattlePassData* passData = nullptr;
    SpinData* carnivalData = nullptr;
    std::int32_t maxLevel = 0;
    std::int32_t expLevel = 0;
    std::int32_t castDays = 0;
    std::int32_t productId = 0;
    std::int32_t levelBaseCost = 50;
    std::int32_t spinLimit = 0;
    std::int32_t spinCost = 120;

private:
    // False, with a log line naming the operation, when the record is missing.
    bool HasPass(const char* operation) const;
    bool HasCarnival(const char* operation) const;
    void MarkDirty() const { Save(); }

    std::unique_ptr<BattlePassData> savedPass_;
    std::unique_ptr<SpinData> savedCarnival_;
    bool listening_ = false;
};

} // namespace Game
