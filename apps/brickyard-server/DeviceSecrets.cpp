/*
 * Admits a login by its identity's stored hash, or binds an identity without one to a fresh
 * secret, whose plain text exists only in the returned Admission.
 */
#include "apps/brickyard-server/DeviceSecrets.h"

#include "apps/brickyard-server/SecretHash.h"
#include "apps/brickyard-server/ServerStore.h"

namespace server {
namespace {

constexpr std::size_t kSecretBytes = 24;

} // namespace

DeviceSecrets::Admission DeviceSecrets::Admit(int loginKind, std::string_view socialId,
                                              const std::optional<std::string>& stored, std::string_view shownSecret) {
    if (stored) return {SecretHash::Matches(stored, shownSecret), std::nullopt};
    std::optional<std::string> secret = Bind(loginKind, socialId);
    return {secret.has_value(), std::move(secret)};
}

std::optional<std::string> DeviceSecrets::Bind(int loginKind, std::string_view socialId) {
    std::string secret = SecretHash::NewSecret(kSecretBytes, "a device secret");
    // When another login bound the identity first, the new secret is dropped and Admit refuses
    // this login.
    if (!store_.BindSecretHash(loginKind, socialId, SecretHash::Of(secret))) return std::nullopt;
    return secret;
}

} // namespace server
