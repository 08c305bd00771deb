/*
 * Gives an account a fresh random token. Its hash is stored before the text is returned, so no
 * caller gets a token the store has not recorded.
 */
#include "apps/brickyard-server/SessionTokens.h"

#include "apps/brickyard-server/SecretHash.h"
#include "apps/brickyard-server/ServerStore.h"

namespace server {
namespace {

constexpr std::size_t kTokenBytes = 16;

} // namespace

std::string SessionTokens::Issue(std::int64_t userId) {
    const std::string token = SecretHash::NewSecret(kTokenBytes, "a token");
    store_.SetTokenHash(userId, SecretHash::Of(token));
    return token;
}

bool SessionTokens::Verify(std::int64_t userId, std::string_view token) const {
    return SecretHash::Matches(store_.TokenHash(userId), token);
}

} // namespace server
