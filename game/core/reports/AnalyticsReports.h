/*
 * Declares an abstract reporting interface reached through one static pointer, which its
 * constructor and destructor maintain. Callers fetch the reporter with Get, check it for null and
 * call a report method that a derived class implements. General events take a text name or an
 * AdEventName, with a property map or a few integers; the other reports fix their arguments in the
 * signature. The pointer has no lock, so creating, destroying and using a reporter must be ordered
 * by the callers.
 */
#pragma once

#include "game/core/types/AdEventName.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/RewardSource.h"
#include "platform/analytics/EventValue.h"

#include <cstdint>
#include <string>

namespace Game {

// The product analytics reports every floor sends; the analytics module implements them and is the
// current reporter while it lives.
class AnalyticsReports {
public:
    using Properties = platform::EventProperties;

    // The live reporter, or null when no analytics module exists.
    static AnalyticsReports* Get() { return current_; }

    // A defaulted copy constructor would create a reporter without registering it in current_.
    AnalyticsReports(const AnalyticsReports&) = delete;
    AnalyticsReports& operator=(const AnalyticsReports&) = delete;

    // Sets the base super and user properties.
    virtual void SetBaseUserProperties() = 0;
    // Sets every mapped statistic as a user property.
    virtual void UpdateUserProperties() = 0;
    virtual void SetSuperProperty(const std::string& name, const platform::EventValue& value) = 0;
    virtual void SetUserProperty(const std::string& name, const platform::EventValue& value) = 0;

    // Sends one event; an empty name sends nothing.
    virtual void ReportEvent(const std::string& name, const Properties& properties = {}) = 0;
    virtual void ReportEvent(const std::string& name, std::int32_t number) = 0;
    // With a text name, two integers mean type, then number; state appears only in the
    // three-integer form, between them.
    virtual void ReportEvent(const std::string& name, std::int32_t type, std::int32_t number) = 0;
    virtual void ReportEvent(const std::string& name, std::int32_t type, std::int32_t state, std::int32_t number) = 0;
    virtual void ReportEvent(AdEventName event, const Properties& properties) = 0;
    virtual void ReportEvent(AdEventName event, std::int32_t state) = 0;
    // Here two integers mean state, then type: 1, 5 is state 1 and type 5, whereas after a text
    // name it is type 1 and number 5.
    virtual void ReportEvent(AdEventName event, std::int32_t state, std::int32_t type) = 0;

    virtual void ReportPurchaseClick(std::int32_t state, std::int32_t purchase, const std::string& productId,
                                     const std::string& productName) = 0;
    virtual void ReportPurchaseResult(std::int32_t state, std::int32_t purchase, const std::string& productId,
                                      const std::string& productName, const std::string& order) = 0;
    virtual void ReportStorePurchase(std::int32_t state, std::int32_t purchase, const std::string& productId,
                                     const std::string& productName, const std::string& order) = 0;
    virtual void ReportAvatarAction(std::int32_t type, std::int32_t avatar) = 0;
    virtual void ReportDiamondExchange(std::int32_t type, std::int32_t state, std::int32_t number,
                                       std::int32_t cost) = 0;
    virtual void ReportSet(std::int32_t type, std::int32_t modelId) = 0;
    virtual void ReportSeries(std::int32_t type, std::int32_t themeId) = 0;
    virtual void ReportChapter(std::int32_t type, std::int32_t chapter) = 0;
    // Seven integers of one type follow each other, so the compiler cannot catch swapped
    // arguments.
    virtual void ReportGameplayProgress(std::int32_t type, std::int32_t modelId, std::int32_t part, std::int32_t step,
                                        std::int32_t number, std::int32_t source, std::int32_t pictures) = 0;
    virtual void ReportProductGain(ItemType type, std::int32_t amount, RewardSource source) = 0;
    virtual void ReportTaskReward(std::int32_t type, std::int32_t state, std::int32_t count, std::int32_t countTotal,
                                  std::int32_t task, std::int32_t reward, std::int32_t number) = 0;
    virtual void ReportAdReward(std::int32_t type, std::int32_t placement, float revenue, const std::string& media) = 0;
    virtual void ReportAdRevenue(AdEventName event, std::int32_t state, float revenue, const std::string& media,
                                 std::int32_t type) = 0;
    virtual void ReportAdRevenue(AdEventName event, std::int32_t state, float revenue, const std::string& media) = 0;
    // An event of the mobile analytics service only.
    virtual void ReportMobileEvent(const std::string& name, const Properties& properties) = 0;

protected:
    // Registers before the derived members are built, so nothing may report through Get until the
    // derived constructor has finished. The reporter constructed last replaces an earlier one.
    AnalyticsReports() { current_ = this; }
    // A destroyed reporter never stays reachable through Get.
    virtual ~AnalyticsReports() {
        // Matters when two reporters overlap: after A and then B are created, destroying A leaves
        // B registered, while destroying B leaves null and does not bring A back.
        if (current_ == this) current_ = nullptr;
    }

private:
    // Not an owner: the derived object's lifetime is managed elsewhere, and the protected
    // destructor stops outside code from deleting through this type.
    static inline AnalyticsReports* current_ = nullptr;
};

} // namespace Game
