#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

class ServerStore;

// Login tokens: a login issues a new random token for its account; the store keeps only its
// SHA-256, so the file never holds a usable token.
class SessionTokens {
public:
    explicit SessionTokens(ServerStore& store) : store_(store) {}

    // A new token for the account, replacing its earlier one; raises std::runtime_error when no
    // random bytes are to be had.
    std::string Issue(std::int64_t userId);
    // Whether the token is the account's current one.
    bool Verify(std::int64_t userId, std::string_view token) const;

private:
    ServerStore& store_;
};

} // namespace server
