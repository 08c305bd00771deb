/*
 * Forwards questions about the channel to static methods of a native class and turns the loosely
 * typed answers into bools and strings. Most calls go through CallChannel, which puts the current
 * activity in front of the arguments; the SDK start, the payment type and the flavour call the
 * bridge directly without it. Separately, setInfoValue stores four numbers that ReportRecord
 * combines with the current time and JoinReport flattens to text for the log. Those numbers stay
 * zero until setInfoValue is called.
 */
#include "game/sdk/CNChannelTools.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "platform/native/NativeBridge.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace Game {

namespace {

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. The unsigned loop
// variable matters because std::isalnum is undefined for negative values. For example, "a b&"
// becomes "a%20b%26".
std::string PercentEncode(const std::string& text) {
    std::string encoded;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminating null; a byte never
            // needs more than two digits.
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

// Whole seconds since 1970 (nearest, halves to even), low 32 bits as a signed number.
std::int64_t UpTime() {
    const double seconds =
        (engine::DateTime::UtcNow() - engine::DateTime(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc)).TotalSeconds();
    const auto whole = static_cast<std::int64_t>(std::nearbyint(seconds));
    // The value wraps once it passes the signed 32-bit range: 2147483648 seconds comes back as
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(whole & 0xffffffff));
}

} // namespace

CNChannelTools* CNChannelTools::Instance() {
    // The static initialiser registers the hook once, however often this is called. The hook
    // clears destroyed_, which would otherwise keep blocking the instance after an engine reset in
    // the same process.
    static const bool resetHooked = (engine::Engine::AddResetHook([] { destroyed_ = false; }), true);
    (void)resetHooked;
    // Callers must be ready for null: after OnDestroy no replacement object is created.
    if (!engine::Application::isPlaying() || destroyed_) return nullptr;
    if (instance_) return instance_.get();
    if (auto* found = engine::FindObjectOfType<CNChannelTools>()) return instance_ = found, found;
    // The new component is not stored here; Awake fills instance_.
    return engine::GameObject::Create(objectName)->AddComponent<CNChannelTools>();
}

void CNChannelTools::Awake() {
    // The SDK is started only by the component that fills the empty slot, so a second one does not
    // start it again.
    if (!instance_) {
        instance_ = this;
        if (gameObject()->name != objectName) gameObject()->name = objectName;
        StartChannelSdk();
    }
    engine::Object::DontDestroyOnLoad(gameObject());
}

void CNChannelTools::OnDestroy() {
    destroyed_ = true;
    // Destroying a second component must not drop the reference to the registered one.
    if (instance_.get() == this) instance_ = nullptr;
}

void CNChannelTools::StartChannelSdk() {
    engine::Debug::Log("CNChannelTools start channel sdk");
    // A missing class or a failing call is only logged, so the component stays in place without
    // the SDK.
    if (!QuzelJavaBridge::FindClass(channelClassName)) {
        engine::Debug::LogError(std::string("QUZEL not found ") + channelClassName);
        return;
    }
    try {
        platform::NativeBridge::CallStatic(channelClassName, "getInstance");
    } catch (const platform::NativeCallError& error) {
        engine::Debug::LogError(error.what());
    }
}

void CNChannelTools::setInfoValue(std::int64_t scene1, std::int32_t cid, std::int32_t completion,
                                  std::int32_t retryShow) {
    scene1_ = scene1;
    cid_ = cid;
    completion_ = completion;
    retryShow_ = retryShow;
}

platform::EventProperties CNChannelTools::ReportRecord() const {
    // One clock reading feeds both time fields, so the number and its text form agree.
    const std::int64_t now = UpTime();
    return {{"uptime2", now},
            {"player_time", std::to_string(now)},
            {"commercial", 1},
            {"remove_ads", 0},
            {"reserve2", 0},
            {"scene1", scene1_},
            {"cid", cid_},
            {"completion", completion_},
            {"retry_show", retryShow_}};
}

std::string CNChannelTools::JoinReport(const platform::EventProperties& record) {
    std::string joined;
    for (const auto& [key, value] : record) {
        // After the first pair the text holds at least "=", so this test puts a separator before
        // every later pair. Separators are added outside the encoding, so a value "x&y" is written
        // as "x%26y" and cannot be taken for two pairs.
        if (!joined.empty()) joined += '&';
        joined += PercentEncode(key) + "=" + PercentEncode(platform::EventValueText(value));
    }
    return joined;
}

void CNChannelTools::HandleReportInfoc(const std::string& tableName) {
    engine::Debug::Log("SDKReportData   tableName:quzel_ads     data:   " + tableName + JoinReport(ReportRecord()));
}

// GetDataConfig("k") reaches the native method as (activity, "k"). A NativeCallError is not caught
// here or in CallFlag and CallText, so it reaches whoever called the public method.
platform::NativeValue CNChannelTools::CallChannel(const std::string& method, platform::NativeArguments extra) {
    platform::NativeArguments arguments{QuzelJavaBridge::CurrentActivity()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return platform::NativeBridge::CallStatic(channelClassName, method, arguments);
}

bool CNChannelTools::CallFlag(const std::string& method) {
    const platform::NativeValue value = CallChannel(method);
    // An answer of another type than bool gives a null pointer here and counts as false.
    const auto* flag = std::get_if<bool>(&value);
    return flag && *flag;
}

std::string CNChannelTools::CallText(const std::string& method, platform::NativeArguments extra) {
    const platform::NativeValue value = CallChannel(method, std::move(extra));
    const auto* text = std::get_if<std::string>(&value);
    // An empty result can mean an empty native answer or one that is not text.
    return text ? *text : std::string();
}

bool CNChannelTools::IsAdAvaiable() { return CallFlag("ChannelToolsIsAdAvaiable"); }
std::string CNChannelTools::getChannelName() { return CallText("ChannelToolsGetChannelName"); }
bool CNChannelTools::IsHeteromorphismScreen() { return CallFlag("ChannelToolsIsHeteromorphismScreen"); }
std::string CNChannelTools::GetDataConfig(const std::string& key) {
    return CallText("ChannelToolsGetDataConfig", {key});
}
bool CNChannelTools::isSupportRemoveAd() { return CallFlag("ChannelToolsIsSupportRemoveAd"); }
bool CNChannelTools::IsSupportShared() { return CallFlag("ChannelToolsIsSupportShared"); }
bool CNChannelTools::IsShowThirdPartGameCenter() { return CallFlag("ChannelToolsIsShowThirdPartGameCenter"); }
bool CNChannelTools::IsSupportThirdSdkQuit() { return CallFlag("ChannelToolsIsSupportThirdSdkQuit"); }
void CNChannelTools::ShowThirdPartGameCenter() { CallChannel("ChannelToolsShowThirdPartGameCenter"); }

void CNChannelTools::SetPayType(std::int32_t type) {
    platform::NativeBridge::CallStatic(channelClassName, "setPayType", {static_cast<std::int64_t>(type)});
}

std::string CNChannelTools::getChannelFlavorName() {
    // Asks a different native class from the other getters, but treats a non-text answer the same
    // way as CallText.
    const platform::NativeValue value = platform::NativeBridge::CallStatic(flavorClassName, "ChannelToolsGetFlavor");
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

} // namespace Game
