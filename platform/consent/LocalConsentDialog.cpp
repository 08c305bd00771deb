/*
 * Answers a consent request through the NativeMessages queue, so the reply waits there until the
 * scene object takes it.
 */
#include "platform/consent/LocalConsentDialog.h"

#include "platform/analytics/EventLog.h"
#include "platform/native/NativeMessages.h"

namespace platform {

std::optional<std::string>& LocalConsentDialog::answer() {
    static std::optional<std::string> text = "true";
    return text;
}

void LocalConsentDialog::Show(const std::string& objectName) {
    // With no answer set, the request is still logged, with an empty answer text.
    EventLog::Shared().Append(service, "show", objectName, {{"answer", answer().value_or("")}});
    if (answer()) NativeMessages::Post(objectName, "onGDPRAgree", *answer());
}

void LocalConsentDialog::Reset() { answer() = "true"; }

} // namespace platform
