/*
 * Starts the build through a routine that outlasts a single call, and keeps music going from Tick.
 * The routine and this object share only the alive flag, which both Release and the destructor
 * clear.
 */
#include "game/build/BuildSceneState.h"

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Random.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/BuildingUI.h"
#include "game/core/GameHost.h"
#include "game/core/audio/BackgroundMusicPlayer.h"
#include "game/core/quality/FPSUpdate.h"

#include <algorithm>

namespace Game {

BuildSceneState::~BuildSceneState() { *alive_ = false; }

void BuildSceneState::Release() {
    LogicSceneBase::Release();
    *alive_ = false;
    if (auto* music = Audio::BackgroundMusicPlayer::Instance()) music->FadeOutAll(kMusicFadeOut, 0.0f);
}

void BuildSceneState::OnSceneLoaded() {
    LogicSceneBase::OnSceneLoaded();
    engine::QualitySettings::SetQualityLevel(kQualityLevel, true);
    // The routine is static and gets its own shared_ptr to the flag, so it can still read it after
    // this object is destroyed.
    GameHost::StartRoutine(AfterLoadRoutine(alive_));
}

engine::Routine BuildSceneState::AfterLoadRoutine(std::shared_ptr<bool> alive) {
    engine::Ref<BuildingUI> hud = engine::Object::FindObjectOfType<BuildingUI>();
    // Init comes before the wait, which checks once a frame for both HUD logics. Without a HUD it
    // lasts until the flag is cleared.
    if (hud) hud->Init();
    while (*alive && !(hud && hud->drawingLogic && hud->effectLogic)) co_await engine::NextFrame();
    // The loop also ends when the logic has gone; the stage must not be started then.
    if (!*alive) co_return;
    if (auto* stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>()) stage->Init();
    if (auto* fps = engine::Object::FindObjectOfType<FPSUpdate>()) fps->Init();
    if (GameHost* host = GameHost::Get()) host->HideSwitchUI();
}

void BuildSceneState::Tick() {
    LogicSceneBase::Tick();
    auto* music = Audio::BackgroundMusicPlayer::Instance();
    if (!music || music->CheckPlaying()) return;
    PlayNextTrack();
}

// Relies on Tick having found the player. A played track leaves the pool, so {1, 2, 3, 4} with
// index 1 plays "game2" and leaves {1, 3, 4}. The refill after the fourth lets a new round open
// with the track just played.
void BuildSceneState::PlayNextTrack() {
    const int index = engine::Random::Range(0, static_cast<int>(musicPool.size()));
    const int track = musicPool[static_cast<std::size_t>(index)];
    Audio::BackgroundMusicPlayer::Instance()->Play("game" + std::to_string(track), false);
    musicPool.erase(musicPool.begin() + index);
    if (musicPool.empty()) musicPool = {1, 2, 3, 4};
}

} // namespace Game
