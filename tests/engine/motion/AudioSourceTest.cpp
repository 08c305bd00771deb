/*
 * Checks clip loading, playback timing, pausing and mixer gain against a NullAudioBackend, whose
 * voice list and start counter show what would have been played. The fixture installs the backend
 * in AudioSystem before it creates the source, and engine.Step moves playback on. The fixture's
 * clip lasts 0.5 s, so five frames of 0.1 s play it through once.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto owned = std::make_unique<NullAudioBackend>();
        // The raw pointer is taken before the move, because owned is null afterwards. AudioSystem
        // then owns the backend and this pointer only observes it.
        backend = owned.get();
        AudioSystem::SetBackend(std::move(owned));
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    // A destructor body runs before the members are destroyed, so the backend is removed while
    // engine and clip still exist.
    ~AudioSourceTest() override { AudioSystem::SetBackend(nullptr); }
    testing::TestEngine engine;
    NullAudioBackend* backend = nullptr;
    AudioSource* source = nullptr;
    AudioClip clip{"tone", 1, 100, AudioClip::Samples(50, 0.0f)}; // 0.5 s
};

TEST(AudioClipTest, GeneratedSoundsLoadFromResources) {
    testing::TestEngine engine;
    auto* click = Resources::Load<AudioClip>("Sounds/click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name, "click");
    EXPECT_EQ(click->channels(), 1);
    EXPECT_EQ(click->frequency(), 22050);
    EXPECT_NEAR(click->length(), 0.04f, 0.001f);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/no_such_sound"), nullptr);
}

TEST_F(AudioSourceTest, OneShotPlaysForTheClipLengthOnRealTime) {
    source->clip = &clip;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(backend->voices().size(), 1u);
    // Playback ignores the time scale: at scale 0 the clip is still playing after 0.4 s and has
    // ended after 0.5 s.
    Time::SetTimeScale(0.0f);
    engine.Step(4, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    engine.Step(1, 0.1f);
    Time::SetTimeScale(1.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend->voices().empty());
}

TEST_F(AudioSourceTest, APausedListenerHoldsEverySourceWhereItIsUntilResumed) {
    source->clip = &clip;
    source->Play();
    engine.Step(2, 0.1f);
    AudioSystem::SetPaused(true);
    EXPECT_TRUE(backend->paused());
    // The paused second adds nothing to the 0.2 s already played, so the remaining 0.3 s takes
    // three frames after resuming.
    engine.Step(10, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    AudioSystem::SetPaused(false);
    EXPECT_FALSE(backend->paused());
    engine.Step(3, 0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayCountsAsPlayingAndLoopsKeepGoing) {
    source->clip = &clip;
    source->loop = true;
    source->PlayDelayed(1.0f);
    EXPECT_TRUE(source->isPlaying());
    // During the delay the source already reports playing, though the backend has started no
    // voice.
    EXPECT_EQ(backend->started(), 0);
    engine.Step(11, 0.1f);
    EXPECT_EQ(backend->started(), 1);
    engine.Step(30, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, WithoutClipNothingPlaysAndDisablingStops) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->clip = &clip;
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MixerGroupVolumeInDecibels) {
    AudioMixer mixer;
    mixer.ExposeParameter("MusicVolume", 0.0f);
    AudioMixerGroup* group = mixer.AddGroup("Music", "MusicVolume");
    source->outputAudioMixerGroup = group;
    source->volume = 0.5f;
    EXPECT_FLOAT_EQ(source->EffectiveGain(), 0.5f);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -20.0f));
    // Gain is volume * 10^(dB / 20), here 0.5 * 0.1 = 0.05. At -80 dB that formula would give
    // 0.00005, yet exactly 0 is expected below, so that level counts as silence.
    EXPECT_NEAR(source->EffectiveGain(), 0.05f, 1e-5f);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80.0f));
    EXPECT_FLOAT_EQ(source->EffectiveGain(), 0.0f);
    EXPECT_FALSE(mixer.SetFloat("Unexposed", 1.0f));
    float value = 0.0f;
    EXPECT_FALSE(mixer.GetFloat("Unexposed", value));
    source->mute = true;
    // At 0 dB the gain would be 0.5 again, so the zero comes from mute alone.
    mixer.SetFloat("MusicVolume", 0.0f);
    EXPECT_FLOAT_EQ(source->EffectiveGain(), 0.0f);
}

} // namespace
} // namespace engine
