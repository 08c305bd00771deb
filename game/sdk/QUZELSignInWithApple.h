#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/sdk/SignInWithAppleResult.h"

#include <functional>
#include <string>

namespace Game {

// The bridge to the platform's sign-in service: at most one pending login and one pending
// credential-state request, answered when the native side completes them.
class QUZELSignInWithApple : public engine::MonoBehaviour {
public:
    static constexpr const char* objectName = "QUZELSignInWithApple";
    using Handler = std::function<void(const SignInWithAppleResult&)>;

    // The component in the scene, else a new persistent object with it.
    static QUZELSignInWithApple* Instance();

    // Stores the handler; throws std::logic_error while a login is pending.
    void Login(Handler handler);
    // Stores the handler; throws std::logic_error while a credential request is pending.
    void GetCredentialState(const std::string& userId, Handler handler);
    // Native completion of the login: user info on success, the error text otherwise.
    void OnLoginCompleted(bool success, const SignInUserInfo& user);
    void OnCredentialStateCompleted(CredentialState state);
    void HandleAppleSignInStatusChanged(const std::string& text);
    // The user id of the pending or last credential request.
    const std::string& credentialUserId() const { return credentialUserId_; }

    void Awake() override;

private:
    static void Answer(Handler& pending, const SignInWithAppleResult& result);

    static inline engine::Ref<QUZELSignInWithApple> instance_;
    static inline Handler loginHandler_;
    static inline Handler credentialHandler_;
    std::string credentialUserId_;
};

} // namespace Game
