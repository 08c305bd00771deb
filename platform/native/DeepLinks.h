#pragma once

#include "engine/text/Event.h"

#include <string>

namespace platform {

// Stand-in of the platform's app links: the link the application was opened with and the event
// raised when a link opens the running application.
class DeepLinks {
public:
    static inline engine::Event<const std::string&> deepLinkActivated;

    static const std::string& absoluteURL();
    // The launch link (empty when the application was opened without one).
    static void SetLaunchURL(const std::string& url);
    // A link opens the running application: it becomes the current link and the event is raised.
    static void Open(const std::string& url);
};

} // namespace platform
