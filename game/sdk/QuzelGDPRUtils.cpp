/*
 * Opens the native consent dialog and turns its text answer into a bool event. The answer comes
 * back as a message, which Update picks up by object name and passes to onGDPRAgree. Awake must
 * have found the native class before showGDPRDialog can do anything.
 */
#include "game/sdk/QuzelGDPRUtils.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/NativeMessages.h"

#include <algorithm>
#include <cctype>

namespace Game {

void QuzelGDPRUtils::Initialize() {
    if (instance_) return;
    engine::Debug::Log("Initialize QuzelGDPRUtils");
    engine::GameObject* holder = engine::GameObject::Find(objectName);
    if (!holder) holder = engine::GameObject::Create(objectName);
    holder->AddComponent<QuzelGDPRUtils>();
}

void QuzelGDPRUtils::Awake() {
    if (!instance_) instance_ = this;
    // Looked up once; if it is missing, the empty optional makes showGDPRDialog return silently.
    consentClass_ = QuzelJavaBridge::FindClass(consentClassName);
    if (!consentClass_) engine::Debug::LogError(std::string("QUZEL not found ") + consentClassName);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void QuzelGDPRUtils::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void QuzelGDPRUtils::showGDPRDialog(const std::string& answerObjectName) {
    if (!consentClass_) return;
    try {
        consentClass_->CallStatic("showGDPRDialog", {QuzelJavaBridge::CurrentActivity(), answerObjectName});
    } catch (const platform::NativeCallError& error) {
        engine::Debug::LogError(std::string("showGDPRDialog: ") + error.what());
    }
}

void QuzelGDPRUtils::onGDPRAgree(const std::string& message) {
    engine::Debug::Log("onGDPRAgree " + message);
    std::string answer = message;
    std::transform(answer.begin(), answer.end(), answer.begin(), [](unsigned char c) { return std::tolower(c); });
    // "TRUE" passes after lowercasing, but " true" with a space does not. No event is raised then,
    // so listeners never take a malformed text for a refusal.
    if (answer != "true" && answer != "false") {
        engine::Debug::LogWarning("onGDPRAgree: not a consent answer: " + message);
        return;
    }
    onGDPRAgreeEvent.Raise(answer == "true");
}

void QuzelGDPRUtils::Update() {
    // Reads only messages sent to this object's own name, so showGDPRDialog must be given that
    // name for the answer to arrive here.
    for (const platform::NativeMessage& message : platform::NativeMessages::Take(gameObject()->name))
        if (message.method == "onGDPRAgree") onGDPRAgree(message.text);
}

} // namespace Game
