/*
 * Wraps the native utility class in one persistent component and turns its answers into plain C++
 * values. The static functions fetch the component through Instance(), send the request through
 * Call() and unpack the returned variant. A missing component, a failed call or an answer of
 * another type ends as false, an empty string or no action.
 */
#include "game/sdk/QuzelNativeUtil.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/native/NativeBridge.h"

#include <cstdint>

namespace Game {

QuzelNativeUtil* QuzelNativeUtil::Instance() {
    // A new run of the engine serves again.
    static const bool resetHooked = (engine::Engine::AddResetHook([] { destroyed_ = false; }), true);
    (void)resetHooked;
    // Checked before creation, so a late call after OnDestroy gets null instead of building a new
    // persistent object.
    if (destroyed_) return nullptr;
    if (instance_) return instance_.get();
    engine::GameObject* holder = engine::GameObject::Create(objectName);
    engine::Object::DontDestroyOnLoad(holder);
    return holder->AddComponent<QuzelNativeUtil>();
}

void QuzelNativeUtil::Awake() {
    if (!instance_) instance_ = this;
    if (!nativeUtil_) nativeUtil_ = QuzelJavaBridge::GetNativeUtilClass();
    if (nativeUtil_) Call("init", {QuzelJavaBridge::CurrentActivity()});
    bitmapUtil_ = QuzelJavaBridge::GetBitmapUtilClass();
}

void QuzelNativeUtil::OnDestroy() {
    destroyed_ = true;
    if (instance_.get() == this) instance_ = nullptr;
}

std::optional<platform::NativeValue> QuzelNativeUtil::Call(const std::string& method,
                                                           const platform::NativeArguments& arguments) {
    if (!nativeUtil_) return std::nullopt;
    // Only NativeCallError is turned into an empty result; another exception type would pass
    // through to the caller.
    try {
        return nativeUtil_->CallStatic(method, arguments);
    } catch (const platform::NativeCallError& error) {
        engine::Debug::LogError(std::string("QuzelNativeUtil ") + method + ": " + error.what());
        return std::nullopt;
    }
}

bool QuzelNativeUtil::IsEnoughDisk(float megabytes) {
    QuzelNativeUtil* util = Instance();
    if (!util) return false;
    const auto answer = util->Call("getPathMemory", {engine::Application::persistentDataPath()});
    // get_if gives null when the answer holds another type, so a wrong type and a negative size
    // both count as unknown and give false.
    const auto* bytes = answer ? std::get_if<std::int64_t>(&*answer) : nullptr;
    if (!bytes || *bytes < 0) {
        engine::Debug::Log("IsEnoughDisk free size unknown, need " + std::to_string(megabytes) + " MB: False");
        return false;
    }
    // The shift divides by 1048576 and drops the remainder: 104857599 bytes count as 99 MB, so a
    // need of 100 fails by one byte.
    const std::int64_t freeMegabytes = *bytes >> 20;
    const bool enough = static_cast<double>(freeMegabytes) >= megabytes;
    engine::Debug::Log("IsEnoughDisk free " + std::to_string(freeMegabytes) + " MB, need " + std::to_string(megabytes) +
                       " MB: " + (enough ? "True" : "False"));
    return enough;
}

std::string QuzelNativeUtil::GetOSVersion() {
    QuzelNativeUtil* util = Instance();
    const auto answer = util ? util->Call("getOSVersion", {}) : std::nullopt;
    const auto* text = answer ? std::get_if<std::string>(&*answer) : nullptr;
    return text ? *text : std::string();
}

void QuzelNativeUtil::HapticFeedbackShake(int, int, int milliseconds) {
    if (QuzelNativeUtil* util = Instance())
        util->Call("startVibrator", {QuzelJavaBridge::CurrentActivity(), static_cast<std::int64_t>(milliseconds)});
}

} // namespace Game
