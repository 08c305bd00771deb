/*
 * Checks the stored settings, the audio manager that obeys them and the helper that pulls UI
 * elements back onto the screen. The settings are static members that the manager consults when a
 * sound or the music is to start, so tests set the volumes first. Sounds share a rotating pool of
 * sources, while the music has a source of its own.
 */
#include "game/townkit/BESetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Screen.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/townkit/BEAudioManager.h"
#include "game/townkit/TBDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace BE {
namespace {

class BESettingTest : public ::testing::Test {
protected:
    // 7 is neither a default nor a value the tests store, so a setting that loading failed to
    // write would show up. bFirstRun begins false to prove that a first run sets it.
    BESettingTest() {
        BESetting::MusicVolume = BESetting::SoundVolume = BESetting::ShowInstruction = 7;
        BESetting::StageRunCount = 7;
        BESetting::bFirstRun = false;
    }
    // Statics outlive the fixture; without this, a test that ends at volume 0 would mute later
    // ones in the same program.
    ~BESettingTest() override { BESetting::MusicVolume = BESetting::SoundVolume = 100; }

    // Counts the pool alone; the music source is a separate field and does not add to the result.
    int PlayingSources(const BEAudioManager& audio) const {
        int playing = 0;
        for (const auto& source : audio.sources) playing += source->isPlaying() ? 1 : 0;
        return playing;
    }

    engine::testing::TestEngine harness;
    engine::AudioClip click{"click", 1, 1000, engine::AudioClip::Samples(1000, 0.5f)};
};

TEST_F(BESettingTest, FreshInstallStoresTheDefaultsAndLaterRunsReadThem) {
    // Adding the component is enough to trigger the load; with nothing stored yet, the keys are
    // written with their defaults.
    engine::GameObject::Create("Settings")->AddComponent<BESetting>();
    EXPECT_TRUE(BESetting::bFirstRun);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicVolume"), 100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundVolume"), 100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StageRunCount"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowInstruction"), 100);
    // A stored 0 has to count as a value and not as a missing key, or muted sound would jump back
    // to 100.
    engine::PlayerPrefs::SetInt("SoundVolume", 0);
    engine::PlayerPrefs::SetInt("StageRunCount", 3);
    BESetting::bFirstRun = false;
    BESetting::Load();
    EXPECT_FALSE(BESetting::bFirstRun);
    EXPECT_EQ(BESetting::SoundVolume, 0);
    EXPECT_EQ(BESetting::StageRunCount, 3);
    EXPECT_EQ(BESetting::MusicVolume, 100);
}

TEST_F(BESettingTest, SoundsRotateThroughTheHundredSourcesAndStaySilentWhenOff) {
    BESetting::SoundVolume = 100;
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<BEAudioManager>();
    ASSERT_EQ(audio->sources.size(), 100u);
    engine::AudioSource* first = audio->sources.front().get();
    for (int i = 0; i < 100; ++i) BEAudioManager::SoundPlay(&click);
    EXPECT_EQ(PlayingSources(*audio), 100);
    EXPECT_EQ(audio->AudioSourcePop(), first); // the 101st sound takes the first source again
    BEAudioManager::SoundPlay(nullptr);
    BESetting::SoundVolume = 0;
    // With the sources stopped first, the final count shows just what the muted call started.
    for (const auto& source : audio->sources) source->Stop();
    BEAudioManager::SoundPlay(&click);
    EXPECT_EQ(PlayingSources(*audio), 0);
}

TEST_F(BESettingTest, KitSoundsComeFromTheCatalogueAfterTheirDelayAndMusicFollowsItsSetting) {
    BESetting::SoundVolume = 100;
    BESetting::MusicVolume = 0;
    engine::GameObject* root = engine::GameObject::Create("Kit");
    auto* database = root->AddComponent<TBDatabase>();
    database->audioClip = {nullptr, &click};
    auto* audio = root->AddComponent<BEAudioManager>();
    audio->AudioSourceBGM = root->AddComponent<engine::AudioSource>();
    // Keeps the source from starting by itself, so that playback depends on the manager and the
    // music volume.
    audio->AudioSourceBGM->playOnAwake = false;
    audio->AudioSourceBGM->clip = &click;
    harness.Step();
    EXPECT_FALSE(audio->AudioSourceBGM->isPlaying());
    BEAudioManager::SoundPlayCoroutine(1, 0.5f);
    // 10 x 0.02 = 0.2 s is short of the 0.5 s delay; the 20 steps after it bring the total to 0.6
    // s.
    harness.Step(10, 0.02f);
    EXPECT_EQ(PlayingSources(*audio), 0);
    harness.Step(20, 0.02f);
    EXPECT_EQ(PlayingSources(*audio), 1);
    BEAudioManager::SoundPlay(0); // no clip under id 0
    BEAudioManager::SoundPlay(9); // no id 9
    EXPECT_EQ(PlayingSources(*audio), 1);
    BESetting::MusicVolume = 100;
    BEAudioManager::MusicPlay();
    EXPECT_TRUE(audio->AudioSourceBGM->isPlaying());
    BEAudioManager::MusicStop();
    EXPECT_FALSE(audio->AudioSourceBGM->isPlaying());
}

TEST_F(BESettingTest, ElementsOutsideTheScreenMoveBackByTheirOvershoot) {
    engine::Screen::SetResolution(800, 600, false);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    auto* panel = engine::GameObject::Create("Panel", canvas->transform())->AddComponent<engine::RectTransform>();
    panel->SetSizeDelta({200.0f, 100.0f});
    // The 200 x 100 panel reaches 100 sideways and 50 up and down from its centre: at x = 70 its
    // left edge is at -30, so it moves by 30 to 100.
    struct Case {
        engine::Vector2 centre; // on the screen
        engine::Vector2 moved;
        bool inside;
    } cases[] = {
        {{70, 300}, {100, 300}, false},  // 30 out on the left
        {{750, 300}, {700, 300}, false}, // 50 out on the right
        {{400, 20}, {400, 50}, false},   // 30 below the bottom
        {{400, 300}, {400, 300}, true},
    };
    for (const Case& c : cases) {
        // The cases use screen coordinates, whereas the anchored position counts from the middle
        // of the 800 x 600 canvas.
        panel->SetAnchoredPosition(c.centre - engine::Vector2(400, 300));
        engine::ui::UISystem::UpdateLayout();
        EXPECT_EQ(BESetting::MakeUIInsideScreen(panel), !c.inside);
        EXPECT_NEAR(panel->position().x, c.moved.x, 1e-3f);
        EXPECT_NEAR(panel->position().y, c.moved.y, 1e-3f);
    }
}

} // namespace
} // namespace BE
