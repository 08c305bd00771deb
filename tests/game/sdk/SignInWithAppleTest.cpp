/*
 * Exercises the Apple sign-in and tracking-permission bridges by playing the native side by hand.
 * A test starts a request, through the test screen's buttons or on the bridge itself, and then
 * calls the matching completion method with a chosen result. Between those two calls the request
 * is pending, and starting another one of the same kind throws. Results are read back from the
 * engine log, from the screen's static user id and from the callback.
 */
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/sdk/QUZELAttManager.h"
#include "game/sdk/QUZELSignInWithApple.h"
#include "game/sdk/QUZELSignInWithAppleTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Game::Testing {

namespace {

class SignInWithAppleTest : public ::testing::Test {
protected:
    // The user id is static and outlives a fixture, so it is cleared here; a leftover id would let
    // the login test pass by accident and would replace the placeholder in the credential test.
    SignInWithAppleTest() { QUZELSignInWithAppleTest::lastUserId.clear(); }
    engine::testing::TestEngine engine;
};

TEST_F(SignInWithAppleTest, OneLoginAtATimeAndTheLogNamesTheUserByIdOnly) {
    auto* screen = engine::GameObject::Create("SignInTest")->AddComponent<QUZELSignInWithAppleTest>();
    QUZELSignInWithApple* bridge = QUZELSignInWithApple::Instance();
    screen->ButtonPress();
    // The button press has left a login pending, so this call throws before its null callback
    // could matter.
    EXPECT_THROW(bridge->Login(nullptr), std::logic_error);
    SignInUserInfo user{"u-42", "player@example.com", "Kim", "token-secret", "", UserDetectionStatus::LikelyReal};
    bridge->OnLoginCompleted(true, user);
    EXPECT_EQ(QUZELSignInWithAppleTest::lastUserId, "u-42");
    EXPECT_TRUE(
        engine.log().Contains(engine::LogType::Log, "Sign in with Apple login has completed with userId: u-42"));
    for (const char* secret : {"player@example.com", "Kim", "token-secret"})
        EXPECT_FALSE(engine.log().Contains(engine::LogType::Log, secret)) << secret;

    // The completion above freed the bridge, which is why a second press is accepted.
    screen->ButtonPress();
    bridge->OnLoginCompleted(false, SignInUserInfo{"", "", "", "", "cancelled", UserDetectionStatus::Unknown});
    EXPECT_TRUE(
        engine.log().Contains(engine::LogType::Log, "Sign in with Apple login has completed with error: cancelled"));
}

TEST_F(SignInWithAppleTest, CredentialRequestBeforeAnyLoginAsksForThePlaceholderId) {
    auto* screen = engine::GameObject::Create("SignInTest")->AddComponent<QUZELSignInWithAppleTest>();
    screen->CredentialButton();
    QUZELSignInWithApple* bridge = QUZELSignInWithApple::Instance();
    EXPECT_EQ(bridge->credentialUserId(), "<userid>");
    EXPECT_THROW(bridge->GetCredentialState("x", nullptr), std::logic_error);
    bridge->OnCredentialStateCompleted(CredentialState::Revoked);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "User credential state is: Revoked"));
}

TEST_F(SignInWithAppleTest, TrackingPermissionKeepsTheFirstPendingRequest) {
    QUZELAttManager* tracking = QUZELAttManager::Instance();
    TrackingAuthStatus answered = TrackingAuthStatus::NotDetermined;
    tracking->StartAuthorization([&](TrackingAuthStatus status) { answered = status; });
    EXPECT_THROW(tracking->StartAuthorization(nullptr), std::logic_error);
    tracking->OnAuthorizationCompleted(TrackingAuthStatus::Denied);
    EXPECT_EQ(answered, TrackingAuthStatus::Denied);
    EXPECT_FALSE(tracking->pending());
    // The answer reaches the callback, while the status query is not fed by it and still reports
    // NotDetermined.
    EXPECT_EQ(tracking->GetTrackingAuthorizationStatus(), TrackingAuthStatus::NotDetermined);
}

} // namespace

} // namespace Game::Testing
