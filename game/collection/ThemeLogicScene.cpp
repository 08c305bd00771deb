/*
 * Ties a loaded theme scene to its info window and music, passing the same themeId to the scene
 * root and the window. Each override runs its base version first.
 */
#include "game/collection/ThemeLogicScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Random.h"
#include "game/collection/ThemeSceneRoot.h"
#include "game/core/GameHost.h"
#include "game/core/audio/BackgroundMusicPlayer.h"
#include "game/core/window/UIMgr.h"

#include <string>

namespace Game {

void ThemeLogicScene::Release() {
    LogicSceneBase::Release();
    if (UIMgr* windows = UIMgr::Instance()) windows->Close("ThemeInfoUI");
    // Fades out whatever track Tick started, so it doesn't carry on at full volume after the
    // visit.
    Audio::BackgroundMusicPlayer::Instance()->FadeOutAll(1.0f, 0.0f);
}

void ThemeLogicScene::OnSceneLoaded() {
    LogicSceneBase::OnSceneLoaded();
    engine::QualitySettings::SetQualityLevel(1);
    if (GameHost* host = GameHost::Get()) host->HideSwitchUI();
    // The scene root is set up before the info window opens over it.
    if (auto* root = engine::FindObjectOfType<UI::ThemeSceneRoot>()) root->Init(themeId);
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("ThemeInfoUI", themeId);
}

void ThemeLogicScene::Tick() {
    LogicSceneBase::Tick();
    Audio::BackgroundMusicPlayer& music = *Audio::BackgroundMusicPlayer::Instance();
    // Picks a track only when nothing is playing, so a finished one is followed by a new random
    // choice.
    if (!music.CheckPlaying()) music.FadeIn("Trip" + std::to_string(engine::Random::Range(1, 3)), 1.5f, 0.0f);
}

} // namespace Game
