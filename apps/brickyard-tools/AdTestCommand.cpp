#include "AdTestCommand.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ads/MaxManager.h"
#include "game/ads/QUZELAdFacadeTest.h"
#include "game/ads/QUZELAdSetting.h"
#include "game/ads/QUZELSDKTest.h"
#include "game/ads/QuzelMaxTest.h"
#include "game/core/boot/GameAdsAndStore.h"
#include "game/sdk/QUZELThreadDispatcher.h"
#include "game/tools/ToolModules.h"
#include "platform/ads/LocalMediationSdk.h"
#include "platform/native/NativeMessages.h"

#include <cstdio>
#include <utility>

namespace {

// Frames of 1/60 s; before each one the local SDK's worker has delivered what it was asked.
void Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (auto* local = dynamic_cast<platform::LocalMediationSdk*>(&Game::MaxManager::Sdk())) local->WaitIdle();
        engine::Engine::Frame(1.0f / 60.0f);
    }
}

constexpr int kFirstLoadFrames = 240; // the first loads start 3 s after the SDK
constexpr int kButtonFrames = 30;

// The SDK start-up chain through the wrapper's screen, then the facade's panel and the wrapper's buttons.
void PressFacadeAndWrapperButtons() {
    auto* facadeTest = engine::GameObject::Create("QUZELAdFacadeTest")->AddComponent<Game::QUZELAdFacadeTest>();
    Frames(1);
    auto* maxTest = engine::GameObject::Create("QuzelMaxTest")->AddComponent<Game::QuzelMaxTest>();
    // The screen's own handler for the SDK's notice, which comes on the SDK's thread.
    Game::MaxManager::OnSdkInitialized.Add([maxTest](const platform::MediationConfiguration& configuration) {
        Game::QUZELThreadDispatcher::RunOnMainThread(
            [maxTest, configuration] { maxTest->OnSdkInitialized(configuration); }, 0);
    });
    Frames(kFirstLoadFrames);
    for (const auto* panel : {&facadeTest->panelButtons(), &maxTest->panelButtons()}) {
        for (engine::ui::Button* button : *panel) {
            button->Press();
            Frames(kButtonFrames);
        }
    }
}

// The wrapper started with the test view on: it opens the native test screen, whose commands follow.
void SendNativeScreenCommands() {
    Game::QUZELAdSetting::OPEN_AD_TEST_VIEW = true;
    Game::MaxManager::Initialize(Game::QUZELAdSetting::max_appkey(), Game::QUZELAdSetting::max_interstitialAdUnitId(),
                                 Game::QUZELAdSetting::max_rewardedAdUnitId(),
                                 Game::QUZELAdSetting::max_bannerAdUnitId(), Game::QUZELAdSetting::max_nativeAdUnitId(),
                                 true);
    Frames(kFirstLoadFrames);
    const std::pair<const char*, std::string> commands[] = {
        {"RequestInterstitialAd", Game::QUZELAdSetting::testInterstitialAdUnitId()},
        {"RequestRewardVideoAd", Game::QUZELAdSetting::testRewardedAdUnitId()},
        {"ShowInterstitialAd", ""},
        {"ShowRewardVideoAd", ""},
        {"RequestBannerAd", Game::QUZELAdSetting::max_bannerAdUnitId()},
        {"ShowBannerAd", ""},
        {"HiddenBannnerAd", ""},
        {"setAdTestId", "test"},
    };
    for (const auto& [command, argument] : commands) {
        platform::NativeMessages::Post(Game::QUZELSDKTest::kObjectName, command, argument);
        Frames(kButtonFrames);
    }
    Game::QUZELAdSetting::OPEN_AD_TEST_VIEW = false;
}

} // namespace

int RunAdTest(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fputs("Usage: brickyard-tools adtest\n", stderr);
        return 2;
    }
    Game::ToolModules::Boot();
    Game::GameAdsAndStore::Install(); // the SDK start reaches the ad module through it, as in the game
    Game::QUZELThreadDispatcher::Initialize();
    PressFacadeAndWrapperButtons();
    Game::ToolModules::Shutdown();
    engine::Engine::Reset(); // a new process for the wrapper: it starts once per process
    Game::ToolModules::Boot();
    Game::QUZELThreadDispatcher::Initialize();
    SendNativeScreenCommands();
    Game::ToolModules::Shutdown();
    std::printf("attribution device id: %s\n", Game::MaxManager::AttributionDeviceId().c_str());
    return 0;
}
