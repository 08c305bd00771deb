#pragma once

#include "game/ads/InterstitialAdScene.h"
#include "game/ads/RewardAdScene.h"
#include "game/core/Singleton.h"

#include <cstdint>

namespace Game {

class InterstitialAD_TableItem;
class RewardAD_TableItem;

// Where ads may appear: interstitials by the InterstitialAD row of the install's media source and
// campaign, rewarded buttons by its RewardAD row, and the one-time ad-choice dialog.
class AdsConditionMgr : public Singleton<AdsConditionMgr> {
public:
    static constexpr const char* kActiveShowAdChoiceKey = "activeShowAdChoiceKey";
    static constexpr const char* kAdChoiceKey = "adChoiceKey";

    // The InterstitialAD row of the last interstitial or ad-choice check; none before.
    InterstitialAD_TableItem* adConditionItem = nullptr;

    // Moves its first-run keys when the player is copied into the store.
    AdsConditionMgr();
    ~AdsConditionMgr() override;
    void Init();
    // Puts the module's main-screen entries and red-dot counts in their registry (again).
    static void RegisterScreenEntries();
    // Whether an interstitial may be shown now; picks and keeps the row.
    bool GetIsShowInterstitial(InterstitialAdScene scene);
    // Whether the placement's rewarded button may be offered.
    bool IsShowRewardAd(RewardAdScene scene) const;
    // Makes the dialog due (and opens it) the first time the row's conditions hold.
    bool GetIsShowAdChoiceUI();
    // Opens "AdChoiceUI" while it is due and ads were not accepted; true when it opened.
    bool TryShowAdChoiceUI();
    std::int32_t GetActiveShowAdChoiceFlag() const;
    void SetActiveShowAdChoiceFlag(std::int32_t value);
    std::int32_t GetAdChoiceKey() const;
    void SetAdChoiceKey(std::int32_t value);
    // Copies both keys from the device preferences into the account store.
    void MoveAdChoiceKeys();

    InterstitialAD_TableItem* GetInterstitialRow() const;
    RewardAD_TableItem* GetRewardRow() const;
    bool GetIsBuyRemoveAd() const;
    bool GetIsBuyUser() const;
    bool IsBuyBp() const;
    // Whole days from the account's creation date to the login date, plus one.
    std::int32_t GetDaysSinceCreate() const;

private:
    bool InProtectedDays(const InterstitialAD_TableItem& row) const;
};

} // namespace Game
