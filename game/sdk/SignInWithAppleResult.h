#pragma once

#include <string>

namespace Game {

enum class CredentialState {
    Revoked = 0,
    Authorized = 1,
    NotFound = 2
};
enum class UserDetectionStatus {
    LikelyReal = 0,
    Unknown = 1,
    Unsupported = 2
};

// What the native side reports of a signed-in user.
struct SignInUserInfo {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string idToken;
    std::string error;
    UserDetectionStatus userDetectionStatus = UserDetectionStatus::Unknown;
};

// The answer of a login or credential request; `error` is empty on success.
struct SignInWithAppleResult {
    CredentialState credentialState = CredentialState::NotFound;
    SignInUserInfo userInfo;
    std::string error;
};

// The value name of a credential state ("Authorized").
std::string CredentialStateName(CredentialState state);

} // namespace Game
