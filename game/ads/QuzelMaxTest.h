#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "platform/ads/MediationSdk.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

// Debug screen over the mediation wrapper itself: runs the SDK start-up when created and shows
// six buttons for its operations, each logging "!!!!!" and its name first. Changes no game state.
class QuzelMaxTest : public engine::MonoBehaviour {
public:
    using Operation = void (QuzelMaxTest::*)();

    // The buttons in their order: label and operation.
    static const std::vector<std::pair<std::string, Operation>>& Buttons();
    // Runs the button of that label; false when there is none.
    bool Press(const std::string& label);
    // The panel's buttons in the order of Buttons(), built when the screen starts.
    const std::vector<engine::ui::Button*>& panelButtons() const { return panelButtons_; }

    // Loads the test interstitial unit; shows it.
    void LoadInterstitial();
    void showInterstitial();
    // Loads the test rewarded unit; shows it.
    void LoadRewardedAd();
    void showRewardedAd();
    void ShowBanner();
    void HideBanner();
    // Handler for the SDK's initialised notice: attaches "!!!!!" log lines to 12 wrapper events.
    void OnSdkInitialized(const platform::MediationConfiguration& configuration);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Log(const std::string& name);

    std::vector<std::function<void()>> detachers_;
    std::vector<engine::ui::Button*> panelButtons_;
};

} // namespace Game
