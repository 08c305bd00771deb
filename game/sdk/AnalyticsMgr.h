#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/types/AdEventName.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/RewardSource.h"
#include "game/net/StatKey.h"
#include "platform/analytics/EventValue.h"

#include <cstdint>
#include <map>
#include <string>

namespace Game {

// The product analytics module: starts the analytics service, keeps the player's analytics
// identity, super and user properties, pushes changed statistic counters before every event, and
// composes the game's typed events. Every report is also noted in the game's call log
// (CallLog), which the headless run and the subsystems' tests read.
class AnalyticsMgr : public Singleton<AnalyticsMgr>, public AnalyticsReports {
public:
    // Starts the service: statistic map, service object, start, identity sharing (with consent),
    // login of a known player, automatic events.
    void Init();
    // With consent: data sharing with the attribution service and its customer user id; once per run.
    void ShareIdentitiesWithAttribution();
    // Logs the player in when the id is 1 or more, then sets the base user properties.
    void LoginWithUserId(std::int32_t userId);
    // Sets media source, device type, top chapter, platform and user id as super and user properties.
    void SetBaseUserProperties() override;
    // Sets every mapped statistic as a user property and clears the changed-key set.
    void UpdateUserProperties() override;
    void SetSuperProperty(const std::string& name, const platform::EventValue& value) override;
    void SetUserProperty(const std::string& name, const platform::EventValue& value) override;
    void SetUserPropertiesOnce(const Properties& properties);

    // Sends one event after pushing the changed statistics; an empty name sends nothing.
    void ReportEvent(const std::string& name, const Properties& properties = {}) override;
    void ReportEvent(const std::string& name, std::int32_t number) override;
    void ReportEvent(const std::string& name, std::int32_t type, std::int32_t number) override;
    void ReportEvent(const std::string& name, std::int32_t type, std::int32_t state, std::int32_t number) override;
    void ReportEvent(AdEventName event, const Properties& properties) override;
    void ReportEvent(AdEventName event, std::int32_t state) override;
    void ReportEvent(AdEventName event, std::int32_t state, std::int32_t type) override;

    // "iap_purchase" of the buy button (type 1), a success (type 2, counts the purchase) and the store (type 3).
    void ReportPurchaseClick(std::int32_t state, std::int32_t purchase, const std::string& productId,
                             const std::string& productName) override;
    void ReportPurchaseResult(std::int32_t state, std::int32_t purchase, const std::string& productId,
                              const std::string& productName, const std::string& order) override;
    void ReportStorePurchase(std::int32_t state, std::int32_t purchase, const std::string& productId,
                             const std::string& productName, const std::string& order) override;
    void ReportAvatarAction(std::int32_t type, std::int32_t avatar) override;
    void ReportDiamondExchange(std::int32_t type, std::int32_t state, std::int32_t number, std::int32_t cost) override;
    // "brick_set"; type 3 also reports the attribution level event.
    void ReportSet(std::int32_t type, std::int32_t modelId) override;
    void ReportSeries(std::int32_t type, std::int32_t themeId) override;
    // "brick_chapter"; type 1 also reports the attribution chapter milestones.
    void ReportChapter(std::int32_t type, std::int32_t chapter) override;
    // "brick_gameplay"; type 2 also reports the attribution part milestones.
    void ReportGameplayProgress(std::int32_t type, std::int32_t modelId, std::int32_t part, std::int32_t step,
                                std::int32_t number, std::int32_t source, std::int32_t pictures) override;
    void ReportGameplayStep(std::int32_t modelId, std::int32_t part, std::int32_t step);
    // A product event by item type; other item types send nothing.
    void ReportProductGain(ItemType type, std::int32_t amount, RewardSource source) override;
    void ReportTaskReward(std::int32_t type, std::int32_t state, std::int32_t count, std::int32_t countTotal,
                          std::int32_t task, std::int32_t reward, std::int32_t number) override;
    void ReportAdReward(std::int32_t type, std::int32_t placement, float revenue, const std::string& media) override;
    void ReportAdRevenue(AdEventName event, std::int32_t state, float revenue, const std::string& media,
                         std::int32_t type) override;
    void ReportAdRevenue(AdEventName event, std::int32_t state, float revenue, const std::string& media) override;
    // An event of the mobile analytics service only.
    void ReportMobileEvent(const std::string& name, const Properties& properties) override;

    // The purchase counter of a (store area, item) pair.
    static std::string PurchaseCounterKey(std::int32_t state, std::int32_t purchase);

    // StatKey -> user property, filled by Init.
    std::map<StatKey, std::string> statisticProperties;
    bool identitiesShared = false;
    // The attribution service's object, shown once the service starts; boot hands it over.
    engine::Ref<engine::GameObject> attributionObject;

private:
    void PushChangedStatistics();
    std::int32_t PurchaseCount(std::int32_t state, std::int32_t purchase) const;
    void SendPurchase(std::int32_t type, std::int32_t state, std::int32_t purchase, const std::string& productId,
                      const std::string& productName, const std::string& order, bool orderBeforePrice);
    static platform::EventValue StatisticValue(StatKey key);
};

} // namespace Game
