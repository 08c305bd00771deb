#pragma once

#include "game/core/Singleton.h"
#include "game/core/reports/AttributionReports.h"
#include "platform/analytics/EventValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class DateTime;
}

namespace Game {

// The attribution module: forwards marketing events to the attribution, social and mobile
// analytics services at once, and owns the milestone catalogue (level, part, purchase and ad
// milestones by account age, retention days). Threshold milestones are sent once per device,
// remembered by a device-only flag named like the event.
class AttributionMgr : public Singleton<AttributionMgr>, public AttributionReports {
public:
    // Sends {name: value} to the three services; nothing for an empty name or an absent value.
    void ReportEvent(const std::string& name, const Value& value) override;
    // Sends {parameter: value}; nothing when a name is empty or the value absent.
    void ReportEventParam(const std::string& name, const std::string& parameter, const Value& value);
    // Sends the whole map; nothing for an empty name or map.
    void ReportEventParams(const std::string& name, const platform::EventProperties& parameters) override;
    // "af_purchase" with content id, price, currency and revenue (the product kind is not sent).
    void ReportPurchaseRevenue(const std::string& contentId, const std::string& productKind, const std::string& price,
                               const std::string& currency, const std::string& revenue) override;

    void ReportBrickLevelUp(std::int32_t level) override;
    // Part milestones by account age, then "af_level_achieved".
    void ReportStageFinished(std::int32_t finishedParts);
    void ReportLevel();
    void ReportChapterReached(std::int32_t chapter);
    // Purchase-total milestones by account age (from the login time).
    void ReportPurchase(float total) override;
    // Pack and price events of a product, by its ProductId value name ("Gift_Newer_199").
    void ReportPurchase(const std::string& productId) override;
    void ReportAdCount(std::int32_t count) override;
    void ReportRetentionDay() override;

    // Whole hours from the account's creation to `end`.
    static std::int64_t AccountHours(const engine::DateTime& end);
    // Whole days from the account's creation to the server time, plus 1.
    static std::int32_t DayNumber();
    // Whether the milestone was already sent from this device.
    static bool MilestoneSent(const std::string& name);

    // One milestone family: an event-name pattern and its thresholds.
    struct MilestoneList;

private:
    void SendMilestones(const MilestoneList& list, double value);
    void SendByAge(std::int64_t hours, const MilestoneList* const (&lists)[4], double value);
};

} // namespace Game
