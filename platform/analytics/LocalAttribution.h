#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Stand-in of the attribution SDK: events with text maps and the customer user id, each logged
// to the event log (service "attribution"). One instance per process.
class LocalAttribution {
public:
    static constexpr const char* service = "attribution";
    using TextMap = std::vector<std::pair<std::string, std::string>>;

    static LocalAttribution& Instance();
    void Reset();

    void LogEvent(const std::string& name, const TextMap& values);
    void SetCustomerUserId(const std::string& id);
    // Empty until set: identities reach the service only through SetCustomerUserId.
    const std::string& customerUserId() const { return customerUserId_; }

private:
    std::string customerUserId_;
};

} // namespace platform
