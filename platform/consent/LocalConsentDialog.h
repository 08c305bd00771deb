#pragma once

#include <optional>
#include <string>

namespace platform {

// Stand-in of the native consent (GDPR) dialog: showing it logs the request (service "consent")
// and, when an answer is set, sends "onGDPRAgree" with that text to the named scene object.
// The default answer is "true"; tests set "false" or none (the dialog stays open).
class LocalConsentDialog {
public:
    static constexpr const char* service = "consent";

    static std::optional<std::string>& answer();
    static void Show(const std::string& objectName);
    static void Reset();
};

} // namespace platform
