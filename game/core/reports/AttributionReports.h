#pragma once

#include "platform/analytics/EventValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

// The marketing reports every floor sends to the attribution services; the attribution module
// implements them and is the current reporter while it lives.
class AttributionReports {
public:
    using Value = std::optional<platform::EventValue>;

    // The live reporter, or null when no attribution module exists.
    static AttributionReports* Get() { return current_; }

    AttributionReports(const AttributionReports&) = delete;
    AttributionReports& operator=(const AttributionReports&) = delete;

    // Sends {name: value}; nothing for an empty name or an absent value.
    virtual void ReportEvent(const std::string& name, const Value& value) = 0;
    // Sends the whole map; nothing for an empty name or map.
    virtual void ReportEventParams(const std::string& name, const platform::EventProperties& parameters) = 0;
    // "af_purchase" with content id, price, currency and revenue.
    virtual void ReportPurchaseRevenue(const std::string& contentId, const std::string& productKind,
                                       const std::string& price, const std::string& currency,
                                       const std::string& revenue) = 0;
    virtual void ReportBrickLevelUp(std::int32_t level) = 0;
    // Purchase-total milestones by account age.
    virtual void ReportPurchase(float total) = 0;
    // Pack and price events of a product, by its ProductId value name.
    virtual void ReportPurchase(const std::string& productId) = 0;
    virtual void ReportAdCount(std::int32_t count) = 0;
    virtual void ReportRetentionDay() = 0;

protected:
    AttributionReports() { current_ = this; }
    // A destroyed reporter never stays reachable through Get.
    virtual ~AttributionReports() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline AttributionReports* current_ = nullptr;
};

} // namespace Game
