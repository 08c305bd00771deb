#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/sdk/QuzelJavaBridge.h"

#include <functional>
#include <optional>
#include <string>

namespace Game {

// The persistent component over the maker's native utility class: free disk space, OS version
// and a short vibration. It refuses service once its object is destroyed.
class QuzelNativeUtil : public engine::MonoBehaviour {
public:
    static constexpr const char* objectName = "QuzelNativeUtil";

    // The instance, created on first use; nothing once it was destroyed.
    static QuzelNativeUtil* Instance();

    // Whether the persistent data folder has at least `megabytes` free (whole megabytes).
    static bool IsEnoughDisk(float megabytes);
    // The native OS version text; empty when the native class cannot answer.
    static std::string GetOSVersion();
    // One vibration of `milliseconds`; style and intensity are for the other mobile platform.
    static void HapticFeedbackShake(int style, int intensity, int milliseconds);

    // Notifications of the package downloader; the game sets none.
    std::function<void(int)> onDownloadProgress;
    std::function<void()> onDownloadFailed;
    std::function<void()> onInstallFailed;

    void Awake() override;
    void OnDestroy() override;

private:
    // A static call of the native utility; nothing when its class is missing or the call fails.
    std::optional<platform::NativeValue> Call(const std::string& method, const platform::NativeArguments& arguments);

    static inline bool destroyed_ = false;
    static inline engine::Ref<QuzelNativeUtil> instance_;
    std::optional<NativeClass> nativeUtil_;
    std::optional<NativeClass> bitmapUtil_;
};

} // namespace Game
