#include "apps/brickyard-server/DeviceSecrets.h"

#include "apps/brickyard-server/SecretHash.h"
#include "apps/brickyard-server/ServerStore.h"

namespace server {
namespace {

constexpr std::size_t kSecretBytes = 24;

} // namespace

bool DeviceSecrets::IsBound(int loginKind, std::string_view socialId) const {
    return store_.SecretHash(loginKind, socialId).has_value();
}

std::optional<std::string> DeviceSecrets::Bind(int loginKind, std::string_view socialId) {
    std::string secret = SecretHash::NewSecret(kSecretBytes, "a device secret");
    if (!store_.BindSecretHash(loginKind, socialId, SecretHash::Of(secret))) return std::nullopt;
    return secret;
}

bool DeviceSecrets::Verify(int loginKind, std::string_view socialId, std::string_view secret) const {
    return SecretHash::Matches(store_.SecretHash(loginKind, socialId), secret);
}

} // namespace server
