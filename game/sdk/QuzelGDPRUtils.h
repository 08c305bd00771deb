#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/Event.h"
#include "game/sdk/QuzelJavaBridge.h"

#include <optional>
#include <string>

namespace Game {

// The consent (GDPR) dialog of the maker's native SDK: shows it and raises the player's answer,
// which the native side sends back as the message "onGDPRAgree" to the named scene object.
class QuzelGDPRUtils : public engine::MonoBehaviour {
public:
    static constexpr const char* objectName = "QuzelGDPRUtils";
    static constexpr const char* consentClassName = "com.quzel.policy.gdpr.GDPRController";

    // Raised with the answer (true: consent given).
    static inline engine::Event<bool> onGDPRAgreeEvent;

    static QuzelGDPRUtils* Instance() { return instance_.get(); }
    // Finds or creates the persistent object with the component, once.
    static void Initialize();

    // Asks the native side to show the dialog and answer to the object of that name.
    void showGDPRDialog(const std::string& answerObjectName);
    // The native answer: "true" or "false" in any case; other texts are logged and ignored.
    void onGDPRAgree(const std::string& message);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<QuzelGDPRUtils> instance_;
    std::optional<NativeClass> consentClass_;
};

} // namespace Game
