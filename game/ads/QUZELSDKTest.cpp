/*
 * Opens the native ad test screen and replays the commands it sends back on MaxManager. Initialize
 * stores the key and ids in statics and then adds the component, whose Awake subscribes to the
 * SDK's notice and opens the screen with the stored key. From then on Update drains the messages
 * addressed to this object and passes each to HandleCommand. OnDestroy undoes the subscription and
 * the log handlers.
 */
#include "game/ads/QUZELSDKTest.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/ads/MaxEventLogger.h"
#include "game/ads/MaxManager.h"
#include "game/sdk/QUZELThreadDispatcher.h"
#include "game/sdk/QuzelJavaBridge.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/NativeMessages.h"

namespace Game {

void QUZELSDKTest::Initialize(const std::string& sdkKey, const std::string& interstitialUnitId,
                              const std::string& rewardedUnitId, const std::string& bannerUnitId) {
    // The statics are set before the component exists because Awake hands sdkKey_ to the native
    // screen; a later call refreshes them even though it adds no second component.
    sdkKey_ = sdkKey;
    interstitialUnitId_ = interstitialUnitId;
    rewardedUnitId_ = rewardedUnitId;
    bannerUnitId_ = bannerUnitId;
    if (instance_) return;
    engine::GameObject* holder = engine::GameObject::Find(kObjectName);
    if (!holder) holder = engine::GameObject::Create(kObjectName);
    holder->AddComponent<QUZELSDKTest>();
}

void QUZELSDKTest::Awake() {
    engine::Debug::Log("QUZELSDKTest start");
    if (!instance_) instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
    // The notice comes on the SDK's thread; the handlers are attached on the main thread.
    initialisedHandler_ = MaxManager::OnSdkInitialized.Add([](const platform::MediationConfiguration& configuration) {
        QUZELThreadDispatcher::RunOnMainThread(
            [configuration] {
                // The component is looked up again when the task runs, since it may have been
                // destroyed after the notice was queued.
                if (QUZELSDKTest* test = Instance()) test->OnSdkInitialized(configuration);
            },
            0);
    });
    OpenNativeScreen();
}

void QUZELSDKTest::OpenNativeScreen() {
    const std::optional<NativeClass> testUtil = QuzelJavaBridge::GetTestUtilClass();
    if (!testUtil) return;
    try {
        testUtil->CallStatic("showAdTestUI", {QuzelJavaBridge::CurrentActivity(), std::string(kObjectName), sdkKey_});
    } catch (const platform::NativeCallError& error) {
        engine::Debug::LogError(std::string("QUZELSDKTest showAdTestUI: ") + error.what());
    }
}

void QUZELSDKTest::HandleCommand(const std::string& command, const std::string& argument) {
    // This command is dropped before the log line and before the wrapper is touched.
    if (command == "setAdTestId") return;
    engine::Debug::Log("QUZELSDKTest " + command);
    MaxManager& wrapper = MaxManager::Instance();
    // Names are compared exactly; a command that fits no branch ends after its log line.
    if (command == "RequestInterstitialAd") {
        wrapper.RequestInterstitialAd(argument, false);
    } else if (command == "ShowInterstitialAd") {
        if (wrapper.IsInterstitialReady()) wrapper.ShowInterstitialAd(0, 0, 0, 0);
    } else if (command == "RequestRewardVideoAd") {
        wrapper.RequestRewardedVideoAd(argument, false);
    } else if (command == "ShowRewardVideoAd") {
        if (wrapper.IsRewardedVideoReady()) wrapper.ShowRewardedVideoAd(0, 0, 0, 0);
    } else if (command == "ShowBannerAd") {
        wrapper.ShowBanner(0, 0, 0, 0);
    } else if (command == "HiddenBannnerAd") {
        wrapper.HideBanner();
    }
}

void QUZELSDKTest::OnSdkInitialized(const platform::MediationConfiguration&) {
    // A repeated notice must not attach the handlers twice, or each event would be logged twice.
    if (detachers_.empty()) detachers_ = MaxEventLogger::Attach("CP:");
}

void QUZELSDKTest::Update() {
    // Messages are taken by the object's name, which must stay equal to the kObjectName given to
    // the native screen.
    for (const platform::NativeMessage& message : platform::NativeMessages::Take(gameObject()->name))
        HandleCommand(message.method, message.text);
}

void QUZELSDKTest::OnDestroy() {
    MaxManager::OnSdkInitialized.Remove(initialisedHandler_);
    for (const auto& detach : detachers_) detach();
    detachers_.clear();
    // A duplicate component must not clear the reference to the one that registered first.
    if (instance_.get() == this) instance_ = nullptr;
}

} // namespace Game
