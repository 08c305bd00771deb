#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/MediationSdk.h"

#include <functional>
#include <string>
#include <vector>

namespace Game {

// Answers the maker SDK's native ad test screen: opens it with the mediation SDK key, runs the
// commands it sends to the object "QUZELSDKTest" on the mediation wrapper, and logs the wrapper's
// events with "CP:". Changes no game state.
class QUZELSDKTest : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "QUZELSDKTest";

    // Stores the key and unit ids and puts the component on "QUZELSDKTest" when there is none.
    static void Initialize(const std::string& sdkKey, const std::string& interstitialUnitId,
                           const std::string& rewardedUnitId, const std::string& bannerUnitId);
    static QUZELSDKTest* Instance() { return instance_.get(); }
    static const std::string& SdkKey() { return sdkKey_; }

    // Runs one command of the native screen by name, logging "QUZELSDKTest " and the name.
    void HandleCommand(const std::string& command, const std::string& argument);
    // Handler for the SDK's initialised notice: attaches "CP:" log lines to 12 wrapper events.
    void OnSdkInitialized(const platform::MediationConfiguration& configuration);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OpenNativeScreen();

    static inline engine::Ref<QUZELSDKTest> instance_;
    static inline std::string sdkKey_;
    static inline std::string interstitialUnitId_;
    static inline std::string rewardedUnitId_;
    static inline std::string bannerUnitId_;
    std::uint64_t initialisedHandler_ = 0;
    std::vector<std::function<void()>> detachers_;
};

} // namespace Game
