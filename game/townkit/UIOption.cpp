/*
 * Connects the two "off" toggles with the stored volumes and pauses the game while the options are
 * open. Show stops time, and the inherited _Hide starts it again.
 */
#include "game/townkit/UIOption.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "game/townkit/BEAudioManager.h"
#include "game/townkit/BESetting.h"

namespace BE {

namespace {

constexpr int kSoundClick = 6;
constexpr int kOn = 100;

} // namespace

void UIOption::Awake() {
    instance = this;
    gameObject()->SetActive(false);
}

void UIOption::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIOption::OnEnable() {
    // Set without notification, or opening the dialog would run the toggle handlers, which click,
    // save and start or stop the music.
    if (uiMusicToggle) uiMusicToggle->SetIsOnWithoutNotify(BESetting::MusicVolume == 0);
    if (uiSoundToggle) uiSoundToggle->SetIsOnWithoutNotify(BESetting::SoundVolume == 0);
}

void UIOption::Show() {
    if (!instance) return;
    engine::Time::SetTimeScale(0.0f);
    instance->ShowProcess();
}

void UIOption::Hide() {
    if (instance) instance->_Hide();
}

void UIOption::MusicToggled(bool on) {
    BEAudioManager::SoundPlay(kSoundClick);
    // The volume is either 0 or 100, so switching off and on again turns a stored 40 into 100. It
    // is stored before playback is started or stopped.
    BESetting::MusicVolume = on ? 0 : kOn;
    BESetting::Save();
    if (on) {
        BEAudioManager::MusicStop();
    } else {
        BEAudioManager::MusicPlay();
    }
}

void UIOption::SoundToggled(bool on) {
    // The click is requested before the volume changes, also when the sound is being switched off.
    BEAudioManager::SoundPlay(kSoundClick);
    BESetting::SoundVolume = on ? 0 : kOn;
    BESetting::Save();
}

void UIOption::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) _Hide();
}

} // namespace BE
