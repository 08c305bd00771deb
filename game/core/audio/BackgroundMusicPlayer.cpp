/*
 * Keeps one SoundPlayer per clip name and starts, fades or stops music through it. Play and FadeIn
 * make the handle on first use through SoundEffectManager, which must exist by then; the other
 * calls only touch handles already made.
 */
#include "game/core/audio/BackgroundMusicPlayer.h"

#include "game/core/audio/SoundEffectManager.h"

namespace Game::Audio {
namespace {
SoundEffectCreater& MusicChannel() { return SoundEffectManager::Instance()->Item("bg"); }
} // namespace

std::shared_ptr<SoundPlayer> BackgroundMusicPlayer::Find(const std::string& name) const {
    auto found = musics_.find(name);
    return found == musics_.end() ? nullptr : found->second;
}

void BackgroundMusicPlayer::Play(const std::string& name, bool loop) {
    auto player = Find(name);
    if (!player) {
        // The loop flag counts only here; a later Play reuses the handle with its first setting.
        player = MusicChannel().CreateSound(name, loop);
        musics_[name] = player;
    } else if (player->IsPlaying()) {
        // Music already playing goes on instead of starting again.
        return;
    }
    player->Play();
}

void BackgroundMusicPlayer::FadeIn(const std::string& name, float duration, float delay) {
    auto player = Find(name);
    if (!player) {
        player = MusicChannel().CreateSound(name, true);
        musics_[name] = player;
    } else if (player->IsPlaying()) {
        return;
    }
    player->FadeIn(duration, delay);
}

void BackgroundMusicPlayer::FadeOut(const std::string& name, float duration, float delay) {
    // A name without a handle is ignored.
    if (auto player = Find(name)) player->FadeOut(duration, false, delay);
}

void BackgroundMusicPlayer::FadeOutAll(float duration, float delay) {
    for (const auto& [name, player] : musics_) player->FadeOut(duration, false, delay);
}

void BackgroundMusicPlayer::SetAudioMixerLowpass(float value) {
    for (const auto& [name, player] : musics_) player->SetMixerFloat("BgmLowpass", value);
}

void BackgroundMusicPlayer::StopAll() {
    for (const auto& [name, player] : musics_) player->Stop();
}

// Reaches existing handles only, and unmuting sets 1.0 whatever the volume was before.
void BackgroundMusicPlayer::Mute(bool muted) {
    for (const auto& [name, player] : musics_) player->SetVolume(muted ? 0.0f : 1.0f);
}

bool BackgroundMusicPlayer::CheckPlaying() const {
    for (const auto& [name, player] : musics_) {
        if (player->IsPlaying()) return true;
    }
    return false;
}

} // namespace Game::Audio
