/*
 * Makes random secrets and verifies offered ones by their SHA-256 hex, so a comparison needs only
 * the stored hash.
 */
#include "apps/brickyard-server/SecretHash.h"

#include "engine/text/Crypto.h"
#include "engine/text/Sha256.h"

#include <openssl/crypto.h>

#include <stdexcept>

namespace server {

std::string SecretHash::NewSecret(std::size_t bytes, const std::string& what) {
    const auto random = engine::crypto::RandomBytes(bytes);
    if (!random) throw std::runtime_error("no random bytes for " + what + ": " + random.Error());
    return engine::crypto::ToHex(random.Value());
}

std::string SecretHash::Of(std::string_view secret) {
    return engine::crypto::Sha256Hex(engine::crypto::AsBytes(secret)).ValueOr("");
}

bool SecretHash::Matches(const std::optional<std::string>& stored, std::string_view secret) {
    if (secret.empty()) return false;
    const std::string offered = Of(secret);
    // Of returns empty text when hashing fails. Without the test for an empty offered hash, that
    // failure would match a stored hash that is itself empty.
    return stored && stored->size() == offered.size() && !offered.empty() &&
           CRYPTO_memcmp(stored->data(), offered.data(), offered.size()) == 0;
}

} // namespace server
