#include "apps/brickyard-server/SessionTokens.h"

#include "apps/brickyard-server/ServerStore.h"
#include "engine/text/Crypto.h"
#include "engine/text/Sha256.h"

#include <openssl/crypto.h>

#include <stdexcept>

namespace server {
namespace {

constexpr std::size_t kTokenBytes = 16;

std::string HashOf(std::string_view token) {
    return engine::crypto::Sha256Hex(engine::crypto::AsBytes(token)).ValueOr("");
}

} // namespace

std::string SessionTokens::Issue(std::int64_t userId) {
    const auto random = engine::crypto::RandomBytes(kTokenBytes);
    if (!random) throw std::runtime_error("no random bytes for a token: " + random.Error());
    const std::string token = engine::crypto::ToHex(random.Value());
    store_.SetTokenHash(userId, HashOf(token));
    return token;
}

bool SessionTokens::Verify(std::int64_t userId, std::string_view token) const {
    if (token.empty()) return false;
    const std::optional<std::string> stored = store_.TokenHash(userId);
    const std::string offered = HashOf(token);
    return stored && stored->size() == offered.size() && !offered.empty() &&
           CRYPTO_memcmp(stored->data(), offered.data(), offered.size()) == 0;
}

} // namespace server
