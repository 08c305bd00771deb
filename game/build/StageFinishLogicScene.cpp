/*
 * On load, fades in a randomly chosen music track, hides the switch UI and, if OpensWindow agrees,
 * opens the scene's window; Release closes that window by the same name and fades the music out.
 */
#include "game/build/StageFinishLogicScene.h"

#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "game/core/GameHost.h"
#include "game/core/audio/BackgroundMusicPlayer.h"
#include "game/core/window/UIMgr.h"

namespace Game {

void StageFinishLogicScene::Release() {
    LogicSceneBase::Release();
    if (UIMgr* ui = UIMgr::Instance()) ui->Close(WindowName());
    if (auto* music = Audio::BackgroundMusicPlayer::Instance()) music->FadeOutAll(kFadeOutTime, 0.0f);
}

void StageFinishLogicScene::OnSceneLoaded() {
    LogicSceneBase::OnSceneLoaded();
    // The upper bound is one past the last track because an integer Range leaves it out.
    const int track = engine::Random::Range(1, kMusicTracks + 1);
    if (auto* music = Audio::BackgroundMusicPlayer::Instance())
        music->FadeIn(engine::Format("game{0}", track), kFadeInTime, 0.0f);
    if (GameHost* host = GameHost::Get()) host->HideSwitchUI();
    if (!OpensWindow()) return;
    if (UIMgr* ui = UIMgr::Instance()) ui->Open(WindowName());
}

} // namespace Game
