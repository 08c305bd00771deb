/*
 * Exercises sound channels, music, trigger components and mixer volumes without real audio output.
 * A channel takes sources from its pool, hands out player handles and keeps the self-ending ones
 * in autoDestroyList until a tick finds them no longer playing and recycles them. Engine steps
 * advance clips, delays and fades, so the checks depend on clip length and step size; "click", for
 * example, lasts 0.04 s. Background music runs over the "bg" channel of the same manager.
 */
#include "game/core/audio/SoundEffectManager.h"
#include "../LoaderModules.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioMixerVolumeManager.h"
#include "game/core/audio/BackgroundMusicPlayer.h"
#include "game/core/audio/SoundEffectAnimPlay.h"
#include "game/core/audio/SoundEffectAutoPlay.h"
#include "game/core/audio/SoundEffectButton.h"
#include "game/core/audio/SoundEffectUIItem.h"
#include "game/tables/TableMgr.h"

#include <gtest/gtest.h>

namespace Game::Audio {
namespace {

// Members are built in declaration order before the constructor body runs: the engine, the
// modules, then the channel, whose initialiser already needs the manager's instance. The null
// backend is set after that. On the way out the destructor body removes the backend while engine
// and modules still exist.
class SoundEffectManagerTest : public ::testing::Test {
protected:
    SoundEffectManagerTest() { engine::AudioSystem::SetBackend(std::make_unique<engine::NullAudioBackend>()); }
    ~SoundEffectManagerTest() override { engine::AudioSystem::SetBackend(nullptr); }
    engine::testing::TestEngine engine;
    Game::Testing::LoaderModules loaders;
    SoundEffectCreater& ui = SoundEffectManager::Instance()->Item("UI");
};

// A full-screen raycast image "Canvas/Pad"; the caller adds its sound component.
engine::GameObject* MakePad() {
    engine::Screen::SetResolution(1080, 1920, false);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* pad = engine::GameObject::Create("Pad", canvas->transform());
    auto* rect = pad->AddComponent<engine::RectTransform>();
    // Anchors from corner to corner stretch the pad with its canvas, so the simulated click lands
    // on it.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    pad->AddComponent<engine::ui::Image>();
    return pad;
}

// Lists clip names in the order the sounds were started. Each handle in the list must still have
// its source and clip, because both are dereferenced; call it before released handles or missing
// clips can be in the list.
std::vector<std::string> PlayedClips(const SoundEffectCreater& channel) {
    std::vector<std::string> clips;
    for (const auto& player : channel.autoDestroyList) clips.push_back(player->source()->clip->name);
    return clips;
}

// The first item keeps its default trigger type, which a click also raises, and is heard before
// the PointerClick one. The Drag item stays silent because a click raises no drag.
TEST_F(SoundEffectManagerTest, UIItemPlaysOnItsTriggerTypeOnly) {
    engine::GameObject* pad = MakePad();
    // Kept inactive until names and trigger types are set, so the components are enabled with
    // their final values.
    pad->SetActive(false);
    pad->AddComponent<engine::ui::EventTrigger>();
    auto* item = pad->AddComponent<SoundEffectUIItem>();
    item->soundEffectName = "click";
    auto* onClick = pad->AddComponent<SoundEffectUIItem>();
    onClick->soundEffectName = "GetReward";
    onClick->triggerType = engine::ui::EventTriggerType::PointerClick;
    auto* onDrag = pad->AddComponent<SoundEffectUIItem>();
    onDrag->soundEffectName = "UpdateStore";
    onDrag->triggerType = engine::ui::EventTriggerType::Drag;
    pad->SetActive(true);
    ASSERT_TRUE(engine::ui::EventSystem::current().ClickPath("Canvas/Pad"));
    EXPECT_EQ(PlayedClips(ui), (std::vector<std::string>{"click", "GetReward"}));
}

// Two sound components share one button; the one without a name must neither play nor add an entry
// to the channel.
TEST_F(SoundEffectManagerTest, ButtonPlaysOnClickUnlessItsNameIsEmpty) {
    engine::GameObject* pad = MakePad();
    pad->SetActive(false);
    pad->AddComponent<engine::ui::Button>();
    pad->AddComponent<SoundEffectButton>()->soundEffectName = "click";
    pad->AddComponent<SoundEffectButton>();
    pad->SetActive(true);
    ASSERT_TRUE(engine::ui::EventSystem::current().ClickPath("Canvas/Pad"));
    EXPECT_EQ(PlayedClips(ui), (std::vector<std::string>{"click"}));
}

// Object and pool names are built from the channel name. One source is made ahead of the first
// sound, and asking for the same name again returns the same channel, not a second one.
TEST_F(SoundEffectManagerTest, NewChannelHangsUnderTheManagerWithOnePreloadedSource) {
    EXPECT_EQ(ui.root.get(), SoundEffectManager::Instance()->transform());
    ASSERT_TRUE(ui.sourceTemplate);
    EXPECT_EQ(ui.sourceTemplate->gameObject()->name, "SourceTemplateUI");
    ASSERT_TRUE(ui.spawnPool);
    EXPECT_EQ(ui.spawnPool->poolName, "SoundEffect_UI");
    EXPECT_EQ(ui.spawnPool->templatePools().front()->totalCount(), 1);
    EXPECT_EQ(&SoundEffectManager::Instance()->Item("UI"), &ui);
}

// Two sounds at once need two sources, although only one is preloaded. At 0.02 s both still play;
// at 0.06 s the 0.04 s clips are over, and the tick clears the clip, switches the object off and
// empties the list. Both sources now wait, and the next sound gets the one that was returned
// first.
TEST_F(SoundEffectManagerTest, OneShotsTakeTwoSourcesAndAreRecycledAfterTheyEnd) {
    ui.Play("click");
    ui.Play("click");
    ASSERT_EQ(ui.autoDestroyList.size(), 2u);
    engine::AudioSource* first = ui.autoDestroyList[0]->source();
    engine::AudioSource* second = ui.autoDestroyList[1]->source();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(first->clip->name, "click");
    engine.Step(1, 0.02f);
    ui.Tick();
    EXPECT_EQ(ui.autoDestroyList.size(), 2u);
    engine.Step(2, 0.02f); // 0.04 s clip has ended
    ui.Tick();
    EXPECT_TRUE(ui.autoDestroyList.empty());
    EXPECT_EQ(first->clip.get(), nullptr);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    ui.Play("click");
    EXPECT_EQ(ui.autoDestroyList[0]->source(), first); // oldest waiting source first
}

TEST_F(SoundEffectManagerTest, SoundIdPlaysTheClipOfItsRowAndAnUnknownIdNothing) {
    TableMgr tables;
    // Three heading rows come before the data, so row 7 with the clip "click" is the only entry,
    // and id 8 leaves no trace in the list.
    ASSERT_TRUE(tables.soundTable.ReadFromString(
        "Table/Sound", "id\tname\tres\nint\tstring\tstring\nid\tname\tres\n7\tbutton\tclick\n", false));
    ui.Play(7);
    ui.Play(8);
    EXPECT_EQ(PlayedClips(ui), std::vector<std::string>{"click"});
}

// The tick must tell a sound that has not started yet from one that cannot start. The missing clip
// goes at once, while the delayed one is still kept after 0.5 s of its 1 s delay.
TEST_F(SoundEffectManagerTest, DelayedPlayCountsAsPlayingAndMissingClipsAreRecycled) {
    ui.Play("click", 1.0f);
    ui.Play("no_such_clip");
    ui.Tick();
    EXPECT_EQ(ui.autoDestroyList.size(), 1u);
    engine.Step(10, 0.05f);
    ui.Tick();
    EXPECT_EQ(ui.autoDestroyList.size(), 1u);
}

// The first Release is valid. The Play and the second Release after it log one error each, which
// makes 2, and do nothing else.
TEST_F(SoundEffectManagerTest, ReleasedHandleOnlyLogs) {
    auto player = ui.CreateSound("click", false);
    player->Release();
    player->Play();
    player->Release();
    EXPECT_EQ(engine.log().Count(engine::LogType::Error), 2);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "该播放器已被删除!"));
}

TEST_F(SoundEffectManagerTest, FadesRunOnUnscaledTime) {
    auto player = ui.CreateSound("Trip1", true);
    player->SetVolume(0.8f);
    // Scaled time stands still from here on, so a fade that used it would never move.
    engine::Time::SetTimeScale(0.0f);
    player->FadeIn(1.0f, 0.0f);
    EXPECT_TRUE(player->IsPlaying());
    // FadeIn applies its first share during the call, one frame's delta of the 1 s fade towards
    // 0.8. That extra share is also why the check after 0.5 s allows 0.02 around 0.4.
    EXPECT_FLOAT_EQ(player->source()->volume, 0.8f * engine::Time::unscaledDeltaTime());
    engine.Step(5, 0.1f);
    EXPECT_NEAR(player->source()->volume, 0.4f, 0.02f);
    engine.Step(10, 0.1f);
    EXPECT_FLOAT_EQ(player->source()->volume, 0.8f);
    // The true asks for a release at the end of the fade. The handle stops counting as playing as
    // soon as the fade begins, not when it ends.
    player->FadeOut(0.5f, true, 0.0f);
    EXPECT_FALSE(player->IsPlaying());
    engine.Step(10, 0.1f);
    // Time scale is global state, so it is put back before the test ends.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(player->source(), nullptr); // released at the end
}

// Without a release, a finished fade stops the source and sets its volume to 1, not back to 0.3. A
// source that is already silent is stopped within 0.15 s, before the 0.2 s fade would be over, and
// keeps volume 0.
TEST_F(SoundEffectManagerTest, FadeOutEndsAtVolumeOneOrStaysAtZero) {
    auto loud = ui.CreateSound("Trip1", true);
    loud->Play();
    loud->SetVolume(0.3f);
    loud->FadeOut(0.2f, false, 0.0f);
    engine.Step(10, 0.05f);
    EXPECT_FALSE(loud->source()->isPlaying());
    EXPECT_FLOAT_EQ(loud->source()->volume, 1.0f);
    auto silent = ui.CreateSound("Trip2", true);
    silent->Play();
    silent->SetVolume(0.0f);
    silent->FadeOut(0.2f, false, 0.0f);
    engine.Step(3, 0.05f);
    EXPECT_FALSE(silent->source()->isPlaying());
    EXPECT_FLOAT_EQ(silent->source()->volume, 0.0f);
}

TEST_F(SoundEffectManagerTest, MusicPlaysOnceFadesAndMutes) {
    BackgroundMusicPlayer* music = BackgroundMusicPlayer::Instance();
    // The template volume of the "bg" channel stands for the music switch: 0 means music is off.
    // Even so, a faded-in track counts as playing.
    SoundEffectManager::Instance()->Item("bg").sourceTemplate->volume = 0.0f;
    music->FadeIn("Trip1", 1.0f, 0.0f);
    engine.Step(30, 0.1f);
    EXPECT_TRUE(music->CheckPlaying());
    music->Mute(false);
    music->Play("game1", true);
    music->Play("game1", true); // already playing: nothing
    music->StopAll();
    EXPECT_FALSE(music->CheckPlaying());
    music->Play("game1", true);
    EXPECT_TRUE(music->CheckPlaying());
    music->Mute(true);
    // CheckPlaying turns false in the same call, with no step in between, although the fade itself
    // takes 0.5 s.
    music->FadeOutAll(0.5f, 0.0f);
    EXPECT_FALSE(music->CheckPlaying());
}

// The source of the one music handle of `name`'s clip, found among the "bg" channel's copies.
engine::AudioSource* MusicSource(const std::string& clip) {
    for (const auto& copy : SoundEffectManager::Instance()->Item("bg").spawnPool->spawned()) {
        auto* source = copy->GetComponent<engine::AudioSource>();
        // A pooled copy may have no clip, so that is checked before the name. The first copy with
        // the clip is returned; callers must expect null when there is none.
        if (source->clip && source->clip->name == clip) return source;
    }
    return nullptr;
}

// Nobody calls Tick here: the manager has to do it during engine steps for channels made through
// Item.
TEST_F(SoundEffectManagerTest, ChannelsMadeOnRequestAreRecycledByTheManager) {
    ui.Play("click");
    engine::AudioSource* source = ui.autoDestroyList.front()->source();
    engine.Step(4, 0.02f); // 0.04 s clip has ended; no manual tick
    EXPECT_TRUE(ui.autoDestroyList.empty());
    EXPECT_FALSE(source->gameObject()->activeSelf());
}

// The 0.5 s fade is long over after 1 s, yet the volume is still 0 because music is off. Muting
// changes only the volume and not playback, and Mute(false) lifts it to 1 at once without a step.
TEST_F(SoundEffectManagerTest, MusicFadedInWhileMusicIsOffStaysSilentUntilUnmuted) {
    BackgroundMusicPlayer* music = BackgroundMusicPlayer::Instance();
    SoundEffectManager::Instance()->Item("bg").sourceTemplate->volume = 0.0f;
    music->FadeIn("Trip1", 0.5f, 0.0f);
    engine.Step(10, 0.1f);
    engine::AudioSource* source = MusicSource("Trip1");
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
    music->Mute(false);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
    music->Mute(true);
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
}

// A second Play of a running track must leave its position alone. After StopAll the same source is
// used again and starts from 0, so the pointer found earlier stays valid for the last checks.
TEST_F(SoundEffectManagerTest, KnownMusicPlaysAgainFromTheStartOnlyAfterStop) {
    BackgroundMusicPlayer* music = BackgroundMusicPlayer::Instance();
    music->Play("game1", true);
    engine.Step(5, 0.1f);
    engine::AudioSource* source = MusicSource("game1");
    ASSERT_NE(source, nullptr);
    const float played = source->time();
    EXPECT_GT(played, 0.3f);
    music->Play("game1", true);
    EXPECT_FLOAT_EQ(source->time(), played);
    music->StopAll();
    music->Play("game1", true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

// On a running source FadeIn does not restart the clip; its time goes on from where it was. The
// 0.2 is written straight to the source and not through SetVolume, and the fade ends at 1, not at
// 0.2.
TEST_F(SoundEffectManagerTest, FadeInOfAPlayingSourceOnlyRaisesItsVolume) {
    auto player = ui.CreateSound("Trip1", true);
    player->Play();
    engine.Step(5, 0.1f);
    const float played = player->source()->time();
    player->source()->volume = 0.2f;
    player->FadeIn(0.5f, 0.0f);
    engine.Step(10, 0.1f);
    EXPECT_GT(player->source()->time(), played);
    EXPECT_FLOAT_EQ(player->source()->volume, 1.0f);
    player->Release();
}

// A loop has no end of its own, so it is recycled once it is stopped or starts to fade. The 1 s
// fade is therefore cut after one 0.1 s step, when the tick releases the handle.
TEST_F(SoundEffectManagerTest, StoppedOrFadingLoopIsReleasedOnTheNextTick) {
    for (bool fade : {false, true}) {
        auto loop = ui.PlayLoop("Trip1");
        engine.Step(2, 0.1f);
        ASSERT_TRUE(loop->IsPlaying());
        if (fade) {
            loop->FadeOut(1.0f, false, 0.0f);
        } else {
            loop->Stop();
        }
        EXPECT_FALSE(loop->IsPlaying()) << fade;
        engine.Step(1, 0.1f);
        EXPECT_EQ(loop->source(), nullptr) << fade;
        EXPECT_TRUE(ui.autoDestroyList.empty()) << fade;
    }
    // A fade still running on the released handle would log errors here, so a count of 0 shows
    // that it ended with the release.
    engine.Step(15, 0.1f); // the cut fade has stopped with the release
    EXPECT_EQ(engine.log().Count(engine::LogType::Error), 0);
}

// Covers the overloads with a position, with and without a delay. After 0.2 s the short click is
// gone, while the sound with the 0.5 s delay is still listed at time 0.
TEST_F(SoundEffectManagerTest, PositionedOneShotsMoveTheirSource) {
    const engine::Vector3 at(1.0f, 2.0f, 3.0f);
    ui.Play("click", at);
    ui.Play("GetReward", 0.5f, at);
    for (const auto& player : ui.autoDestroyList) {
        EXPECT_EQ(player->source()->transform()->position(), at);
        EXPECT_TRUE(player->IsPlaying());
    }
    engine.Step(2, 0.1f);
    EXPECT_EQ(PlayedClips(ui), std::vector<std::string>{"GetReward"}); // delayed start counts as playing
    EXPECT_FLOAT_EQ(ui.autoDestroyList.front()->source()->time(), 0.0f);
}

TEST_F(SoundEffectManagerTest, AutoPlayStartsOnItsChannelAtOnceOrAfterItsDelay) {
    struct Case {
        std::string type;
        float delay;
        bool heardAfterATenth;
    };
    // An empty type means the field is left alone, and the sound then goes to the "3d" channel. In
    // the last case the sound is listed after 0.1 s but its time is still 0, because the 0.5 s
    // delay is running.
    for (const Case& c : {Case{"", 0.0f, true}, Case{"UI", 0.0f, true}, Case{"UI", 0.5f, false}}) {
        engine::GameObject* holder = engine::GameObject::Create("Auto");
        holder->SetActive(false);
        auto* autoPlay = holder->AddComponent<SoundEffectAutoPlay>();
        autoPlay->soundEffectName = "Trip2";
        autoPlay->delay = c.delay;
        if (!c.type.empty()) autoPlay->type = c.type;
        holder->SetActive(true);
        engine.Step(1, 0.1f);
        SoundEffectCreater& channel = SoundEffectManager::Instance()->Item(c.type.empty() ? "3d" : c.type);
        ASSERT_EQ(PlayedClips(channel), std::vector<std::string>{"Trip2"}) << c.type << c.delay;
        EXPECT_EQ(channel.autoDestroyList.front()->source()->time() > 0.0f, c.heardAfterATenth) << c.type << c.delay;
        // Stopping and stepping once empties the channel; two cases share "UI", and the second
        // would otherwise find the first one's sound in the list.
        channel.autoDestroyList.front()->Stop();
        engine.Step(1, 0.1f);
    }
}

// The return value says whether the event was taken: only "PlaySound" is, and an event with
// another function name must not play its text as a clip.
TEST_F(SoundEffectManagerTest, AnimPlayAnswersPlaySoundEventsOnItsChannel) {
    auto* anim = engine::GameObject::Create("Anim")->AddComponent<SoundEffectAnimPlay>();
    EXPECT_TRUE(anim->OnAnimationEvent({0.0f, "PlaySound", "click"}));
    EXPECT_FALSE(anim->OnAnimationEvent({0.0f, "Other", "GetReward"}));
    EXPECT_EQ(PlayedClips(ui), std::vector<std::string>{"click"});
}

TEST_F(SoundEffectManagerTest, LowpassParametersReachTheMixerOfTheSources) {
    engine::AudioMixer mixer;
    mixer.ExposeParameter("BattleLowpass", 0.0f);
    mixer.ExposeParameter("BgmLowpass", 0.0f);
    engine::AudioMixerGroup* group = mixer.AddGroup("Master");
    SoundEffectCreater& hit = SoundEffectManager::Instance()->Item("Hit");
    // The low-pass value travels through the mixer group of a source in the channel, so a source
    // must be playing and have its group before the setter is called. The music part below keeps
    // the same order.
    hit.PlayLoop("Trip1")->source()->outputAudioMixerGroup = group;
    hit.SetBattleLowpass(500.0f);
    BackgroundMusicPlayer::Instance()->Play("game1", true);
    MusicSource("game1")->outputAudioMixerGroup = group;
    BackgroundMusicPlayer::Instance()->SetAudioMixerLowpass(800.0f);
    float value = 0.0f;
    mixer.GetFloat("BattleLowpass", value);
    EXPECT_FLOAT_EQ(value, 500.0f);
    mixer.GetFloat("BgmLowpass", value);
    EXPECT_FLOAT_EQ(value, 800.0f);
}

TEST(AudioMixerVolumeControllerTest, DecibelMappingAndMuting) {
    engine::testing::TestEngine engine;
    Game::Testing::LoaderModules loaders;
    engine::AudioMixer mixer;
    mixer.ExposeParameter("MusicVolume", 0.0f);
    AudioMixerVolumeController controller;
    // With no mixer attached yet, the volume reads as full.
    EXPECT_FLOAT_EQ(controller.VolumeNoMutedGuards(), 1.0f);
    controller.audioMixer = &mixer;
    controller.volumeParameterName = "MusicVolume";
    float db = 0.0f;
    // Volume is held within 0 to 1 and mapped evenly onto -80 to 0 dB: 0.5 * 80 - 80 = -40, while
    // -0.5 counts as 0 and 2 as 1.
    for (auto [volume, expected] : {std::pair{-0.5f, -80.0f}, {0.5f, -40.0f}, {2.0f, 0.0f}}) {
        controller.SetVolumeNoMutedGuards(volume);
        mixer.GetFloat("MusicVolume", db);
        EXPECT_FLOAT_EQ(db, expected) << volume;
    }
    controller.SetVolume(0.5f);
    controller.SetMuted(true);
    // Muting twice must not store the muted 0 as the volume to return to; 0.5 has to survive the
    // second call.
    controller.SetMuted(true);
    EXPECT_FLOAT_EQ(controller.volumeBeforeMute, 0.5f);
    EXPECT_FLOAT_EQ(controller.VolumeNoMutedGuards(), 0.0f);
    // While muted, a new volume is only remembered: Volume reports 0.25, the mixer stays at 0, and
    // unmuting applies the 0.25.
    controller.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(controller.Volume(), 0.25f);
    EXPECT_FLOAT_EQ(controller.VolumeNoMutedGuards(), 0.0f);
    controller.SetMuted(false);
    EXPECT_FLOAT_EQ(controller.VolumeNoMutedGuards(), 0.25f);

    auto* holder = engine::GameObject::Create("Mixers");
    // The controller list is filled before activation, after which the manager can be reached
    // through Instance. An unknown name yields null and a logged error.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<AudioMixerVolumeManager>();
    auto music = std::make_shared<AudioMixerVolumeController>();
    music->name = "Music";
    manager->controllerList = {music};
    holder->SetActive(true);
    EXPECT_EQ(AudioMixerVolumeManager::Instance()->Item("Music"), music.get());
    EXPECT_EQ(manager->Item("Sfx"), nullptr);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "AudioMixerController不存在:Sfx"));
}

} // namespace
} // namespace Game::Audio
