#pragma once

#include "engine/text/DateTime.h"
#include "game/core/GiftOffers.h"
#include "game/core/Singleton.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/RewardSource.h"
#include "game/net/RefreshPeriod.h"
#include "game/shop/GiftPackKind.h"
#include "game/shop/ProductId.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class GiftPack_TableItem;
template <class Row>
class Table;

// The gift pack offers: the packs of the GiftPack table, each player's saved offer state
// (bought flags, end times, the master-path chain and its shown set, the sets granted
// through packs), the availability tests, the once-a-second step that drives every offer
// countdown, the day change, delivery of bought packs, the automatic pop-up chain and the
// best offer after a shortage.
class GiftPackMgr : public Singleton<GiftPackMgr>, public GiftOffers {
public:
    static constexpr const char* kBuyNewYorkGiftFlag = "buyNewYorkGiftFlag";
    static constexpr const char* kNewYorkEndTime = "newYorkGiftPackEndTime";
    static constexpr const char* kBuyMasterPathId = "buyMasterPathGiftPackId";
    static constexpr const char* kMasterPathBuyFlag = "masterPathGiftPackBuyFlag";
    static constexpr const char* kMasterPathShowSetIndex = "masterPathGiftShowSetIndex";
    static constexpr const char* kDailyBuyFlag = "dailyGiftPackBuyFlag";
    static constexpr const char* kDailyBgIndex = "dailyGiftPackBgIndex";
    static constexpr const char* kVipEndTime = "vipGiftPackEndTime";
    static constexpr const char* kVipBuyFlag = "vipGiftPackBuyFlag";
    static constexpr const char* kVipItemGetFlag = "vipItemGetFlag";
    static constexpr const char* kVipDayRedPoint = "vipDayShowRedPoint";
    static constexpr const char* kBuySetData = "buySetData";
    static constexpr const char* kVipPopFlag = "vipUIPopFlag";
    static constexpr const char* kMasterPopFlag = "masterUIPopFlag";
    static constexpr const char* kNewYorkPopFlag = "newYorkGiftPackUIPopFlag";
    // Set once the free last master-path pack was handed out today.
    static constexpr const char* kFinalFreeDelivered = "masterPathFinalFreeDelivered";

    // Moves its first-run keys when the player is copied into the store.
    GiftPackMgr();
    ~GiftPackMgr() override;

    // Subscribes to the day change, loads the bought sets and the packs of the GiftPack table.
    void Init();
    // Puts the module's main-screen entries and red-dot counts in their registry (again).
    static void RegisterScreenEntries();
    // Takes the packs of a GiftPack table in its order; the first row of an id wins.
    void InitPacks(Table<GiftPack_TableItem>& table);
    // Moves the saved keys from the device preferences into the user store (first run).
    void ResaveKeys();
    // Accumulates unscaled time; once a second ends an expired VIP period and calls the listeners.
    void Tick();
    void OnDayRefresh(RefreshPeriod period);

    ListenerId AddSecondListener(SecondListener listener) override;
    void RemoveSecondListener(ListenerId id) override;
    std::size_t SecondListenerCount() const { return secondListeners_.size(); }

    // Queries.
    bool IsGiftModuleOpen() const;
    bool IsDailyPackAvailable() const;
    bool IsNewYorkPackAvailable() const;
    bool AreNewYorkSetsOwned() const;
    bool IsNewYorkPackRunning() const;
    bool CanShowMasterPath() const;
    bool IsMasterPathAvailable() const;
    bool IsVipActive() const;
    bool HasVipRedPoint() const;
    bool IsNextPackFree(GiftPackKind kind) const;
    engine::DateTime GetPackEndTime(GiftPackKind kind) const;
    // The rows of that kind by id, in table order.
    std::vector<const GiftPack_TableItem*> GetPacksOfType(GiftPackKind kind) const;
    const GiftPack_TableItem* GetPack(int id) const;
    std::optional<engine::DateTime> GetVipEndTime() const;
    engine::DateTime Now() const;

    int GetBoughtMasterPathPackId() const { return GetFlag(kBuyMasterPathId, 0); }
    int GetShowSetIndex() const { return GetFlag(kMasterPathShowSetIndex, 0); }
    int GetDailyPackBgIndex() const { return GetFlag(kDailyBgIndex, -1); }
    int GetVipItemGetFlag() const { return GetFlag(kVipItemGetFlag, 0); }
    int GetVipBuyFlag() const { return GetFlag(kVipBuyFlag, 0); }
    int GetVipDayRedPointFlag() const { return GetFlag(kVipDayRedPoint, 0); }
    int GetNewYorkBuyFlag() const { return GetFlag(kBuyNewYorkGiftFlag, 0); }
    int GetDailyBuyFlag() const { return GetFlag(kDailyBuyFlag, 0); }
    int GetMasterPathBuyFlag() const { return GetFlag(kMasterPathBuyFlag, 0); }
    FlyIconType GetFlyIconType() const { return flyIconType; }

    void SetVipBuyFlag(int value) { SetFlag(kVipBuyFlag, value); }
    void SetVipItemGetFlag(int value) { SetFlag(kVipItemGetFlag, value); }
    void SetVipDayRedPointFlag(int value) { SetFlag(kVipDayRedPoint, value); }
    void SetDailyPackBgIndex(int value) { SetFlag(kDailyBgIndex, value); }
    void SetMasterPathBuyFlag(int value) { SetFlag(kMasterPathBuyFlag, value); }
    void SetBoughtMasterPathPackId(int value) { SetFlag(kBuyMasterPathId, value); }
    void SetShowSetIndex(int value) { SetFlag(kMasterPathShowSetIndex, value); }
    void SetNewYorkBuyFlag(int value) { SetFlag(kBuyNewYorkGiftFlag, value); }
    void SetDailyBuyFlag(int value) { SetFlag(kDailyBuyFlag, value); }
    void SetFlyIconType(FlyIconType type) { flyIconType = type; }
    void SetMasterPathResetPending(bool pending) { masterPathResetPending = pending; }

    // Master path.
    int GetNextMasterPathPackId() const;
    int GetLastMasterPathPackId() const;
    std::vector<int> GetUnboughtMasterPathSets() const;
    int GetFirstUnboughtSet(GiftPackKind kind) const;
    int GetCurrentUnboughtSetId() const;
    bool IsSetBought(int setId) const;
    // Records the set, grants it and saves the list.
    void AddBoughtSet(int setId);
    void SaveBoughtSets();
    void AdvanceShowSetIndex();
    void StepBackShowSetIndex() { SetShowSetIndex(GetShowSetIndex() - 1); }
    // Restarts the chain at its first pack and moves the shown set on.
    void ResetMasterPath();
    const std::vector<int>& boughtSets() const { return boughtSets_; }

    // Timers.
    void StartNewYorkPackTimer();
    void StartVipPeriod();
    // Adds VIP days from the later of the stored end and today 00:00.
    void ExtendVip(int days) override;

    // Delivery.
    void DeliverGiftPack(int packId, bool raiseEvent, int chosenSetId);
    void GrantPackRewards(const GiftPack_TableItem& row, GiftPackKind kind, int chosenSetId);
    void GrantNewYorkPack(const GiftPack_TableItem& row);
    void DeliverPurchase(ProductId product);
    void GrantDiamondStoreRow(int rowId);
    // Hands out the free last master-path pack, once until the chain restarts.
    void DeliverFinalFreeMasterPathPack();
    static RewardSource GetGrantSource(GiftPackKind kind);

    // Window openers.
    void OpenDailyGiftPackUI();
    void TryOpenVipUI() override;
    void OpenMasterPathUI(PopupOpenMode mode);
    void OpenShopAt(int tab);

    // Opens the next screen of the automatic offer chain, at most three per run.
    void PopNextAutoUI() override;
    // Leads a player short of a currency to the best unbought offer; the master-path screen
    // opens with `openMode`.
    void ShowBestOffer(int flyIconType, int openMode) override;
    void ShowBestOffer(FlyIconType type) {
        ShowBestOffer(static_cast<int>(type), static_cast<int>(PopupOpenMode::Auto));
    }
    void OpenBestOffer(PopupOpenMode mode);

    FlyIconType flyIconType = FlyIconType::None;
    AutoPopupStage autoPopupStage = AutoPopupStage::None;
    int autoPopupCount = 0;
    bool testMode = false;
    bool masterPathResetPending = false;

private:
    int GetFlag(const char* key, int fallback) const;
    void SetFlag(const char* key, int value);
    std::optional<engine::DateTime> GetDate(const char* key) const;
    void SetDate(const char* key, const engine::DateTime& value);
    void CheckVipExpiry();
    void OnVipDayRefresh();
    void LoadBoughtSets();
    void Grant(ItemType type, int count, RewardSource source) const;
    bool TryAutoStage(int stage);
    bool OpenAuto(const char* window, const char* popFlag);
    std::vector<int> MasterPathIds() const;
    std::vector<int> UnboughtSetsOf(const GiftPack_TableItem* row) const;
    const GiftPack_TableItem* FirstOfKind(GiftPackKind kind) const;
    const GiftPack_TableItem* LastOfKind(GiftPackKind kind) const;

    std::vector<std::pair<ListenerId, SecondListener>> secondListeners_;
    ListenerId nextListenerId_ = 1;
    std::map<int, const GiftPack_TableItem*> packsById_;
    std::vector<const GiftPack_TableItem*> packsInOrder_;
    std::vector<int> boughtSets_;
    float secondTimer_ = 0.0f;
};

} // namespace Game
