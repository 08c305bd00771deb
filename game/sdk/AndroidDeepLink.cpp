/*
 * Turns a link that opens the game into an invite code handed to native Java code. Awake
 * subscribes to later links, handles a link already present at start and then opens the referrer
 * connection. Both kinds of link meet in ProcessDeepLink, which cuts out the query, decodes its
 * pairs, checks the code and passes it on. Native call errors are caught and logged here, so they
 * do not reach the callers.
 */
#include "game/sdk/AndroidDeepLink.h"

#include "engine/core/Debug.h"
#include "game/sdk/QuzelJavaBridge.h"
#include "platform/native/DeepLinks.h"
#include "platform/native/NativeBridge.h"

#include <cctype>
#include <map>

namespace Game {

namespace {

// Returns 0 to 15 for a hex digit of either case and -1 for any other character, which UrlDecode
// uses to tell a real escape from a stray '%'.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes '+' to a space and "%2D" to '-' (2 * 16 + 13 = 45). A '%' without two hex digits after
// it is kept as plain text, so "50%" stays "50%".
std::string UrlDecode(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            // Skips the two digits just used; the loop's own increment then passes the '%'.
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// The query part of a link: after '?' and before '#'.
std::string QueryOf(const std::string& link) {
    const std::size_t start = link.find('?');
    if (start == std::string::npos) return {};
    const std::size_t end = link.find('#', start);
    return link.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

// Splits on '&' and '=' before decoding, so an escaped "%26" or "%3D" inside a value does not
// break the pair. When a name occurs twice, the later value wins.
std::map<std::string, std::string> ParseQuery(const std::string& query) {
    std::map<std::string, std::string> pairs;
    std::size_t start = 0;
    while (start <= query.size() && !query.empty()) {
        std::size_t end = query.find('&', start);
        // The last pair has no '&' after it. Ending it at the query's size puts the next start one
        // past that size, which stops the loop.
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        // Without '=', the position is npos and the whole pair becomes the name, stored with an
        // empty value. Empty pairs, as in "a=1&&b=2", are dropped by the name check below.
        const std::string name = UrlDecode(pair.substr(0, equals));
        if (!name.empty())
            pairs[name] = equals == std::string::npos ? std::string() : UrlDecode(pair.substr(equals + 1));
        start = end + 1;
    }
    return pairs;
}

std::string Context() { return QuzelJavaBridge::CurrentActivity(); }

} // namespace

void AndroidDeepLink::Awake() {
    instance_ = this;
    engine::Debug::Log("DeepLink .... awake start");
    // The handler captures this object, so its id is kept for OnDestroy to remove it before the
    // object goes away.
    linkHandler_ = platform::DeepLinks::deepLinkActivated.Add([this](const std::string& link) {
        engine::Debug::Log("DeepLink .... onDeepLinkActivated url=" + link);
        ProcessDeepLink(link);
    });
    if (const std::string& launch = platform::DeepLinks::absoluteURL(); !launch.empty()) {
        engine::Debug::Log("DeepLink .... awake url=" + launch);
        ProcessDeepLink(launch);
    }
    engine::Debug::Log("DeepLink .... awake end");
    StartReferrerConnection();
    engine::Debug::Log("DeepLink .... awake start");
}

void AndroidDeepLink::OnDestroy() {
    platform::DeepLinks::deepLinkActivated.Remove(linkHandler_);
    // Clears the shared reference only if it still points here, so destroying an older instance
    // does not drop a newer one.
    if (instance_.get() == this) instance_ = nullptr;
}

void AndroidDeepLink::ClearSingleton() { instance_ = nullptr; }

bool AndroidDeepLink::IsValidInviteCode(const std::string& code) {
    if (code.empty() || code.size() > maxInviteCodeLength) return false;
    // Reading the bytes as unsigned matters: std::isalnum is undefined for negative values, which
    // a plain char can hold for non-ASCII text.
    for (unsigned char c : code)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

void AndroidDeepLink::ProcessDeepLink(const std::string& link) {
    const std::string query = QueryOf(link);
    engine::Debug::Log("DeepLink .... inviteCode query=" + query);
    const std::map<std::string, std::string> parameters = ParseQuery(query);
    if (parameters.empty()) {
        engine::Debug::Log("DeepLink .... parameters is null");
        return;
    }
    auto code = parameters.find(inviteCodeKey);
    if (code == parameters.end() || code->second.empty()) {
        engine::Debug::Log("DeepLink .... inviteCode is null");
        return;
    }
    // The check sees the decoded value: "ab%2D1" arrives as "ab-1" and passes, while "ab+1"
    // arrives as "ab 1" and is refused. The refused text is not written in this warning.
    if (!IsValidInviteCode(code->second)) {
        engine::Debug::LogWarning("DeepLink .... inviteCode refused");
        return;
    }
    engine::Debug::Log("DeepLink .... onDeepLinkActivated inviteCode=" + code->second);
    engine::Debug::Log("DeepLink save Install Referrer 1");
    try {
        platform::NativeBridge::CallStatic(referrerClass, "saveInstallReferrer", {Context(), code->second});
        engine::Debug::Log("DeepLink save install Referrer: " + code->second);
    } catch (const platform::NativeCallError& error) {
        engine::Debug::LogError(std::string("DeepLink save Install Referrer error: ") + error.what());
    }
    engine::Debug::Log("DeepLink save Install Referrer 2");
    engine::Debug::Log("DeepLink save Install Referrer 3");
}

void AndroidDeepLink::StartReferrerConnection() {
    engine::Debug::Log("DeepLink .... FetchReferrerFromAndroid");
    try {
        platform::NativeBridge::CallStatic(referrerApiClass, "startConnection", {Context()});
    } catch (const platform::NativeCallError& error) {
        engine::Debug::LogError(std::string("DeepLink .... ") + error.what());
    }
}

std::string AndroidDeepLink::GetInstallReferrer() {
    engine::Debug::Log("DeepLink get Install Referrer 1");
    try {
        const platform::NativeValue value =
            platform::NativeBridge::CallStatic(referrerClass, "getInstallReferrer", {Context()});
        // A result of another type than text yields a null pointer here and is returned as an
        // empty string, the same answer as after a failed call.
        const auto* text = std::get_if<std::string>(&value);
        const std::string referrer = text ? *text : std::string();
        engine::Debug::Log("DeepLink get install Referrer: " + referrer);
        return referrer;
    } catch (const platform::NativeCallError& error) {
        engine::Debug::LogError(std::string("DeepLink get Install Referrer error: ") + error.what());
        engine::Debug::Log("DeepLink get Install Referrer 2");
        return {};
    }
}

} // namespace Game
