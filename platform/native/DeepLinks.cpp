/*
 * Keeps one current link for the whole process.
 */
#include "platform/native/DeepLinks.h"

namespace platform {

namespace {

std::string& CurrentURL() {
    static std::string url;
    return url;
}

} // namespace

const std::string& DeepLinks::absoluteURL() { return CurrentURL(); }

void DeepLinks::SetLaunchURL(const std::string& url) { CurrentURL() = url; }

void DeepLinks::Open(const std::string& url) {
    // Stored before the event is raised, so a handler that reads absoluteURL sees the new link.
    CurrentURL() = url;
    deepLinkActivated.Raise(url);
}

} // namespace platform
