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
    // Whether a login was let in, and the new secret when it bound its identity.
    struct Admission {
        bool admitted = false;
        std::optional<std::string> newSecret;
    };

    explicit DeviceSecrets(ServerStore& store) : store_(store) {}

    // Lets a login in when `shownSecret` is that of the secret hash its identity holds (`stored`);
    // binds an unbound identity to a new secret instead (refused when it was bound meanwhile).
    // Raises std::runtime_error when no random bytes are to be had.
    Admission Admit(int loginKind, std::string_view socialId, const std::optional<std::string>& stored,
                    std::string_view shownSecret);

private:
    // Binds an unbound identity to a new secret and gives it; none when it was bound meanwhile.
    std::optional<std::string> Bind(int loginKind, std::string_view socialId);

    ServerStore& store_;
};

} // namespace server
