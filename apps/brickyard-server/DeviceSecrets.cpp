#include "apps/brickyard-server/DeviceSecrets.h"

#include "apps/brickyard-server/ServerStore.h"
#include "engine/text/Crypto.h"
#include "engine/text/Sha256.h"

#include <openssl/crypto.h>

#include <stdexcept>

namespace server {
namespace {

constexpr std::size_t kSecretBytes = 24;

std::string HashOf(std::string_view secret) {
    return engine::crypto::Sha256Hex(engine::crypto::AsBytes(secret)).ValueOr("");
}

} // namespace

bool DeviceSecrets::IsBound(int loginKind, std::string_view socialId) const {
    return store_.SecretHash(loginKind, socialId).has_value();
}

std::optional<std::string> DeviceSecrets::Bind(int loginKind, std::string_view socialId) {
    const auto random = engine::crypto::RandomBytes(kSecretBytes);
    if (!random) throw std::runtime_error("no random bytes for a device secret: " + random.Error());
    std::string secret = engine::crypto::ToHex(random.Value());
    if (!store_.BindSecretHash(loginKind, socialId, HashOf(secret))) return std::nullopt;
    return secret;
}

bool DeviceSecrets::Verify(int loginKind, std::string_view socialId, std::string_view secret) const {
    if (secret.empty()) return false;
    const std::optional<std::string> stored = store_.SecretHash(loginKind, socialId);
    const std::string offered = HashOf(secret);
    return stored && stored->size() == offered.size() && !offered.empty() &&
           CRYPTO_memcmp(stored->data(), offered.data(), offered.size()) == 0;
}

} // namespace server
