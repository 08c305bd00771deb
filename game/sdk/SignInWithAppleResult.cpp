/*
 * Finds a credential state's name by its number; a value beyond the table, such as 3, becomes its
 * digits.
 */
#include "game/sdk/SignInWithAppleResult.h"

#include <array>

namespace Game {

std::string CredentialStateName(CredentialState state) {
    static constexpr std::array<const char*, 3> names = {"Revoked", "Authorized", "NotFound"};
    const auto index = static_cast<std::size_t>(state);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(state));
}

} // namespace Game
