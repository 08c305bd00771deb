/*
 * Parks one handler for login and one for the credential state until the matching completion
 * method arrives with the outcome. Each completion builds a result and passes it through Answer,
 * which frees the slot before calling the handler. The two slots are independent, so a login and a
 * credential request can be pending together.
 */
#include "game/sdk/QUZELSignInWithApple.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <stdexcept>

namespace Game {

QUZELSignInWithApple* QUZELSignInWithApple::Instance() {
    // The handlers are static and outlive the component, so a reset has to clear them; a leftover
    // one would make the next request throw.
    static const bool resetHooked = (engine::Engine::AddResetHook([] {
                                         loginHandler_ = nullptr;
                                         credentialHandler_ = nullptr;
                                     }),
                                     true);
    (void)resetHooked;
    if (instance_) return instance_.get();
    if (auto* found = engine::FindObjectOfType<QUZELSignInWithApple>()) return instance_ = found, found;
    engine::GameObject* holder = engine::GameObject::Create(objectName);
    return holder->AddComponent<QUZELSignInWithApple>();
}

void QUZELSignInWithApple::Awake() {
    if (!instance_) instance_ = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void QUZELSignInWithApple::Login(Handler handler) {
    if (loginHandler_) throw std::logic_error("Login called while another login is in progress");
    loginHandler_ = std::move(handler);
}

void QUZELSignInWithApple::GetCredentialState(const std::string& userId, Handler handler) {
    if (credentialHandler_)
        throw std::logic_error("Credential state fetch called while another request is in progress");
    credentialHandler_ = std::move(handler);
    credentialUserId_ = userId;
}

void QUZELSignInWithApple::Answer(Handler& pending, const SignInWithAppleResult& result) {
    // Emptying the slot first lets the handler start the next request without hitting the pending
    // check. A completion with nothing pending does nothing.
    Handler handler = std::move(pending);
    pending = nullptr;
    if (handler) handler(result);
}

void QUZELSignInWithApple::OnLoginCompleted(bool success, const SignInUserInfo& user) {
    SignInWithAppleResult result;
    if (success) {
        result.userInfo = user;
        // Receivers tell failure from success by the error text, so a successful result carries
        // none in its user info.
        result.userInfo.error.clear();
    } else {
        result.error = user.error;
    }
    Answer(loginHandler_, result);
}

void QUZELSignInWithApple::OnCredentialStateCompleted(CredentialState state) {
    SignInWithAppleResult result;
    result.credentialState = state;
    Answer(credentialHandler_, result);
}

void QUZELSignInWithApple::HandleAppleSignInStatusChanged(const std::string& text) {
    engine::Debug::Log("HandleAppleSignInStatusChanged: " + text);
}

} // namespace Game
