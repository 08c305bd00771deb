/*
 * Holds background music by clip name, so several tracks can exist side by side and later calls
 * reach the same handle.
 */
#pragma once

#include "game/core/InnerMonoSingleton.h"
#include "game/core/audio/SoundPlayer.h"

#include <map>
#include <memory>
#include <string>

namespace Game::Audio {

// Music handles on channel "bg" by clip name; entries are never removed.
class BackgroundMusicPlayer : public InnerMonoSingleton<BackgroundMusicPlayer> {
public:
    void Play(const std::string& name, bool loop);
    // Makes a looping handle on first use; a clip already playing is left alone.
    void FadeIn(const std::string& name, float duration, float delay);
    void FadeOut(const std::string& name, float duration, float delay);
    void FadeOutAll(float duration, float delay);
    void SetAudioMixerLowpass(float value);
    void StopAll();
    void Mute(bool muted);
    bool CheckPlaying() const;

private:
    // Null until Play or FadeIn has made the handle.
    std::shared_ptr<SoundPlayer> Find(const std::string& name) const;
    std::map<std::string, std::shared_ptr<SoundPlayer>> musics_;
};

} // namespace Game::Audio
