/*
 * Drives the sign-in bridge from two buttons and logs the answers. A successful login stores the
 * user id in lastUserId, which the credential button then uses. Pressing a button again while its
 * request is pending lets the bridge's std::logic_error through.
 */
#include "game/sdk/QUZELSignInWithAppleTest.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/sdk/QUZELSignInWithApple.h"

namespace Game {

void QUZELSignInWithAppleTest::Open() { gameObject()->SetActive(true); }

void QUZELSignInWithAppleTest::Close() { gameObject()->SetActive(false); }

void QUZELSignInWithAppleTest::ButtonPress() {
    QUZELSignInWithApple::Instance()->Login([](const SignInWithAppleResult& result) {
        if (!result.error.empty()) {
            engine::Debug::Log("Sign in with Apple login has completed with error: " + result.error);
            return;
        }
        lastUserId = result.userInfo.userId;
        engine::Debug::Log("Sign in with Apple login has completed with userId: " + lastUserId);
    });
}

void QUZELSignInWithAppleTest::CredentialButton() {
    // Before the first successful login there is no id, so a placeholder text is sent instead.
    const std::string userId = lastUserId.empty() ? "<userid>" : lastUserId;
    QUZELSignInWithApple::Instance()->GetCredentialState(userId, [](const SignInWithAppleResult& result) {
        engine::Debug::Log("User credential state is: " + CredentialStateName(result.credentialState));
    });
}

} // namespace Game
