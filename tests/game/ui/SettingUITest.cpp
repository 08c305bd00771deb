/*
 * Opens the settings window, clicks its buttons by path and checks what follows: stored
 * preferences, channel volumes, opened links and the windows that appear or close. A switch writes
 * its preference and changes the sound at once, and ApplyVolumes brings the same state back from
 * storage after a restart. The last test does the same for the links and the continue button of
 * the privacy pop-up.
 */
#include "game/ui/SettingUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/audio/BackgroundMusicPlayer.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/NetHintUI.h"
#include "game/net/ServerUrls.h"
#include "game/ui/PrivacyPopUI.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::UI {
namespace {

// Click needs the full path from the window's root object, whose name carries the "(Clone)" suffix
// of an instantiated asset.
constexpr const char* kPanel = "SettingUI(Clone)/Panel/";

class SettingUITest : public Testing::ScreenFixture {
protected:
    // Volume() goes through SoundEffectManager::Instance(), so a manager has to exist before a
    // test reads a channel.
    SettingUITest() { engine::GameObject::Create("Sounds")->AddComponent<SoundEffectManager>(); }
    SettingUI* Open() { return dynamic_cast<SettingUI*>(ui.Open("SettingUI")); }
    static float Volume(const char* channel) {
        return SoundEffectManager::Instance()->Item(channel).sourceTemplate->volume;
    }
};

TEST_F(SettingUITest, WithNothingStoredEverySwitchIsOn) {
    SettingUI* settings = Open();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->musicIcon->activeSelf());
    EXPECT_TRUE(settings->soundIcon->activeSelf());
    EXPECT_TRUE(settings->vibratesIcon->activeSelf());
    EXPECT_EQ(settings->userIdText->text(), "ID:" + std::to_string(Data().playerInfo.playerUserID));
    EXPECT_EQ(settings->versionText->text(), engine::Application::version());
}

TEST_F(SettingUITest, SwitchesMuteTheChannelsAndSurviveARestart) {
    // The music starts before the switch is clicked, so the test covers a source that is already
    // playing and not just the channel settings.
    Audio::BackgroundMusicPlayer::Instance()->Play("Trip1", true);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Click(std::string(kPanel) + "MusicBtn"));
    ASSERT_TRUE(Click(std::string(kPanel) + "SoundBtn"));
    // The default passed is 1, so reading 0 proves that the click stored a value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Music", 1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", 1), 0);
    EXPECT_EQ(Volume("bg"), 0.0f);
    EXPECT_EQ(Volume("UI"), 0.0f);
    EXPECT_EQ(Volume("Hit"), 0.0f);
    int music = 0;
    for (auto* source : engine::FindObjectsOfType<engine::AudioSource>()) {
        // Sources without a clip are passed over before the name is read, and other clips do not
        // count.
        if (!source->clip || source->clip->name != "Trip1") continue;
        ++music;
        EXPECT_EQ(source->volume, 0.0f); // the music is muted now
    }
    // Without this count the volume check in the loop would pass even if no source played the
    // track.
    EXPECT_EQ(music, 1);

    ui.Close("SettingUI");
    Frames(1);
    Restart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Music", 1), 0);
    // The channels are read before the window opens again, so ApplyVolumes alone must restore the
    // muted state, without help from the settings window.
    SettingUI::ApplyVolumes(); // as the start-up does
    EXPECT_EQ(Volume("bg"), 0.0f);
    EXPECT_EQ(Volume("UI"), 0.0f);
    SettingUI* settings = Open();
    EXPECT_FALSE(settings->musicIcon->activeSelf());
    EXPECT_FALSE(settings->soundIcon->activeSelf());
    EXPECT_TRUE(settings->vibratesIcon->activeSelf());

    ASSERT_TRUE(Click(std::string(kPanel) + "MusicBtn"));
    EXPECT_EQ(Volume("bg"), 1.0f);
    // Turning the music back on must leave the sound switch alone: the two control separate
    // channels.
    EXPECT_EQ(Volume("UI"), 0.0f);
    ASSERT_TRUE(Click(std::string(kPanel) + "VibratesBtn"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Vibrates", 1), 0);
}

TEST_F(SettingUITest, WithSoundOffWindowsOpenedLaterAreMuted) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Click(std::string(kPanel) + "SoundBtn"));
    ui.Close("SettingUI");
    Frames(1);
    UIObject* hint = ui.Open("GameHintUI", std::string("hello"));
    ASSERT_NE(hint, nullptr);
    auto* source = hint->gameObject()->AddComponent<engine::AudioSource>();
    // The source was added after the window had opened, so the object is switched off and on to go
    // through activation again with the source in place.
    hint->gameObject()->SetActive(false);
    hint->gameObject()->SetActive(true);
    EXPECT_TRUE(source->mute);
}

TEST_F(SettingUITest, UploadWithoutNetworkKeepsTheSettingsAndShowsTheHint) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Click(std::string(kPanel) + "DataUploadBtn"));
    // A failed upload must leave the window open; with a network, as in the next test, the same
    // click closes it and shows the loading screen.
    EXPECT_TRUE(IsOpen("SettingUI"));
    auto* hint = ui.FindWindow<NetHintUI>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->tipsTxt->text(), LocalizationMgr::GetText("net_failed"));
}

TEST_F(SettingUITest, UploadWithNetworkShowsTheLoadingScreenAndCloses) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Click(std::string(kPanel) + "DataUploadBtn"));
    EXPECT_FALSE(IsOpen("SettingUI"));
    EXPECT_TRUE(IsOpen("LoadingUI"));
}

TEST_F(SettingUITest, LinksOpenThePolicyPagesAndAccountButtonsTheirScreens) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Click(std::string(kPanel) + "PrivacyBtn"));
    // Only the last address is kept, so each link is checked before the next click replaces it.
    EXPECT_EQ(engine::Application::lastOpenedURL(), ServerUrls::GetPrivacyPolicyUrl());
    ASSERT_TRUE(Click(std::string(kPanel) + "EulaBtn"));
    EXPECT_EQ(engine::Application::lastOpenedURL(), ServerUrls::GetServiceTermsUrl());
    // This click comes last because it closes the settings window, and the panel's other buttons
    // go with it.
    ASSERT_TRUE(Click(std::string(kPanel) + "DeleteBtn"));
    EXPECT_TRUE(IsOpen("AccountConfirmDeleteUI"));
    EXPECT_FALSE(IsOpen("SettingUI"));
}

TEST_F(SettingUITest, ThePrivacyPopUpLinksAndContinues) {
    ASSERT_NE(ui.Open("PrivacyPopUI"), nullptr);
    ASSERT_TRUE(Click("PrivacyPopUI(Clone)/Panel/EulaButton"));
    EXPECT_EQ(engine::Application::lastOpenedURL(), ServerUrls::GetServiceTermsUrl());
    ASSERT_TRUE(Click("PrivacyPopUI(Clone)/Panel/ContinueButton"));
    EXPECT_FALSE(IsOpen("PrivacyPopUI"));
}

} // namespace
} // namespace Game::UI
