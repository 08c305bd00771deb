#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Stand-in of the attribution SDK: events with text maps, paid ad impressions and the customer
// user id, each logged to the event log (service "attribution"). One instance per process.
class LocalAttribution {
public:
    static constexpr const char* service = "attribution";
    // The service's name for the ad mediation platform the game's ads come through.
    static constexpr const char* mediationNetworkMax = "max_mediation";
    // The install's device id as the service answers it.
    static constexpr const char* deviceId = "local-attribution-device";
    using TextMap = std::vector<std::pair<std::string, std::string>>;

    static LocalAttribution& Instance();
    void Reset();

    void LogEvent(const std::string& name, const TextMap& values);
    // Logs one paid impression (kind "ad_revenue", named by the monetization network).
    void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                      const std::string& currency, double revenue, const TextMap& additional);
    void SetCustomerUserId(const std::string& id);
    // Empty until set: identities reach the service only through SetCustomerUserId.
    const std::string& customerUserId() const { return customerUserId_; }

private:
    std::string customerUserId_;
};

} // namespace platform
