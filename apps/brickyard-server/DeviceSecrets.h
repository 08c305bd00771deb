#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

class ServerStore;

// The secrets that bind login identities to the device that first logged in with them: the
// first login of an identity gets a new random secret, every later login must show it. The
// store keeps only each secret's SHA-256.
class DeviceSecrets {
public:
    explicit DeviceSecrets(ServerStore& store) : store_(store) {}

    // Whether the identity has a secret already.
    bool IsBound(int loginKind, std::string_view socialId) const;
    // Binds an unbound identity to a new secret and gives it; none when it was bound meanwhile.
    // Raises std::runtime_error when no random bytes are to be had.
    std::optional<std::string> Bind(int loginKind, std::string_view socialId);
    // Whether `secret` is the identity's.
    bool Verify(int loginKind, std::string_view socialId, std::string_view secret) const;

private:
    ServerStore& store_;
};

} // namespace server
