/*
 * Turns attribution calls into event log records and remembers the customer user id in memory. The
 * log is fetched for each call, so records follow a change of the data folder.
 */
#include "platform/analytics/LocalAttribution.h"

#include "platform/analytics/EventLog.h"

namespace platform {

LocalAttribution& LocalAttribution::Instance() {
    static LocalAttribution sdk;
    return sdk;
}

// Forgets the id only; records already logged stay.
void LocalAttribution::Reset() { customerUserId_.clear(); }

void LocalAttribution::LogEvent(const std::string& name, const TextMap& values) {
    EventProperties properties;
    for (const auto& [key, value] : values) properties.emplace_back(key, value);
    EventLog::Shared().Append(service, "event", name, properties);
}

void LocalAttribution::LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                                    const std::string& currency, double revenue, const TextMap& additional) {
    // Revenue stays a double while the other values are text. The monetization network becomes the
    // record's name, and the additional pairs follow these three in their given order.
    EventProperties properties{{"mediationNetwork", mediationNetwork}, {"currency", currency}, {"revenue", revenue}};
    for (const auto& [key, value] : additional) properties.emplace_back(key, value);
    EventLog::Shared().Append(service, "ad_revenue", monetizationNetwork, properties);
}

void LocalAttribution::SetCustomerUserId(const std::string& id) {
    customerUserId_ = id;
    EventLog::Shared().Append(service, "customer_user_id", id);
}

} // namespace platform
