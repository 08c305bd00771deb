/*
 * Runs the settings window: BuildTemplate lays it out and fills the component's references, Awake
 * wires the buttons, and OnCreate loads the stored state into the switches and texts. A switch
 * press goes through Flip, which updates the field, the mark and the preference; music and sound
 * then call ApplyVolumes, which reads the preferences again instead of the fields. Storing must
 * therefore come before applying. The account and upload buttons lead on to other windows through
 * UIMgr.
 */
#include "game/ui/SettingUI.h"

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/audio/BackgroundMusicPlayer.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/NetHintUI.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/NetReachabilityMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/PrivacyPopUI.h"

namespace Game::UI {

namespace {

// Flips a switch: its mark and its stored value follow.
void Flip(bool& on, const engine::Ref<engine::GameObject>& icon, const char* key) {
    on = !on;
    if (icon) icon->SetActive(on);
    engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
}

UIObject* Open(const std::string& name) { return UIMgr::Instance() ? UIMgr::Instance()->Open(name) : nullptr; }

} // namespace

// A stored value other than 1 counts as off; a key that was never written reads as 1, so an
// untouched switch is on.
bool SettingUI::IsOn(const char* key) { return engine::PlayerPrefs::GetInt(key, 1) == 1; }

void SettingUI::ApplyVolumes() {
    const bool music = IsOn(kMusic);
    // Done before the sound manager check, so the music still follows its switch when that manager
    // is missing.
    if (auto* players = Audio::BackgroundMusicPlayer::Instance()) players->Mute(!music);
    SoundEffectManager* sounds = SoundEffectManager::Instance();
    if (!sounds) return;
    for (const auto& [channel, volume] : ChannelVolumes(music ? 1 : 0, IsOn(kSound) ? 1 : 0)) {
        Audio::SoundEffectCreater& creater = sounds->Item(channel);
        if (creater.sourceTemplate) creater.sourceTemplate->volume = volume;
    }
}

std::vector<std::pair<std::string, float>> SettingUI::ChannelVolumes(int music, int sound) {
    // Values other than 1 mean silence: (1, 0) gives bg 1, UI 0 and Hit 0.
    const float musicVolume = music == 1 ? 1.0f : 0.0f;
    const float soundVolume = sound == 1 ? 1.0f : 0.0f;
    return {{"bg", musicVolume}, {"UI", soundVolume}, {"Hit", soundVolume}};
}

void SettingUI::Awake() {
    UIObject::Awake();
    // Pairs the address of each button field with its handler, so wiring another button takes one
    // more row. The fields are read when the loop runs and must be filled by then.
    const std::pair<engine::Ref<engine::ui::Button>*, void (SettingUI::*)()> handlers[] = {
        {&musicBtn, &SettingUI::OnMusicBtnClick},       {&soundBtn, &SettingUI::OnSoundBtnClick},
        {&vibratesBtn, &SettingUI::OnVibratesBtnClick}, {&privacyBtn, &SettingUI::OnPrivacyBtnClick},
        {&eulaBtn, &SettingUI::OnEulaBtnClick},         {&saveGameBtn, &SettingUI::OnSaveGameBtnClick},
        {&deleteBtn, &SettingUI::OnDeleteBtnClick},     {&dataUploadBtn, &SettingUI::OnDataUploadBtnClick},
        {&closeBtn, &SettingUI::OnCloseBtnClick},
    };
    for (const auto& [button, handler] : handlers) HintDialog::Wire(*button, this, handler);
}

void SettingUI::OnCreate(const std::any&) {
    // The fields are loaded before the marks are set, so the window opens showing what is stored
    // and the first press flips that state.
    musicOn = IsOn(kMusic);
    soundOn = IsOn(kSound);
    vibratesOn = IsOn(kVibrates);
    if (versionText) versionText->SetText(engine::Application::version());
    if (musicIcon) musicIcon->SetActive(musicOn);
    if (soundIcon) soundIcon->SetActive(soundOn);
    if (vibratesIcon) vibratesIcon->SetActive(vibratesOn);
    const PlayerData* data = PlayerMgr::Instance() ? PlayerMgr::Instance()->GetPlayerData() : nullptr;
    // Shows "ID:0" when there is no player data.
    if (userIdText) userIdText->SetText(engine::Format("ID:{0}", data ? data->playerInfo.playerUserID : 0));
}

void SettingUI::OnMusicBtnClick() {
    Flip(musicOn, musicIcon, kMusic);
    ApplyVolumes();
}

void SettingUI::OnSoundBtnClick() {
    Flip(soundOn, soundIcon, kSound);
    ApplyVolumes();
}

// No channel volume depends on this switch, so ApplyVolumes is not needed.
void SettingUI::OnVibratesBtnClick() { Flip(vibratesOn, vibratesIcon, kVibrates); }

void SettingUI::OnPrivacyBtnClick() { PrivacyPopUI::OpenPrivacyPolicy(); }

void SettingUI::OnEulaBtnClick() { PrivacyPopUI::OpenServiceTerms(); }

// Open's result is not checked: this window closes whether or not the other one opened.
void SettingUI::OpenThenClose(const std::string& window) {
    Open(window);
    Close();
}

void SettingUI::OnSaveGameBtnClick() { OpenThenClose("AccountSwitchUI"); }

void SettingUI::OnDeleteBtnClick() { OpenThenClose("AccountConfirmDeleteUI"); }

void SettingUI::OnDataUploadBtnClick() {
    // The upload is started before the loading window replaces this one, and that window opens
    // even when there is no UserDataManager.
    if (NetReachabilityMgr::IsReachable()) {
        if (UserDataManager* store = UserDataManager::Instance()) store->UploadAllData();
        OpenThenClose("LoadingUI");
        return;
    }
    // Offline, this window stays open. The cast gives null both when nothing opened and when the
    // window is of another type.
    if (auto* hint = dynamic_cast<NetHintUI*>(Open("NetHintUI")))
        hint->ShowMessage(LocalizationMgr::GetText("net_failed"), nullptr);
}

void SettingUI::OnCloseBtnClick() { Close(); }

void SettingUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 100, true);
    auto* window = root.AddComponent<SettingUI>();
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 1300}, engine::Color::white());
    engine::Transform* at = panel->transform();
    WindowBuilder::Label("Title", at, {0, 560}, {800, 90}, 60, "Settings");
    const std::pair<const char*, const char*> switches[] = {
        {"Music", "Music"}, {"Sound", "Sound"}, {"Vibrates", "Vibration"}};
    // The three arrays are matched by index, so music, sound and vibration must keep the same
    // order in each.
    engine::Ref<engine::ui::Button>* buttons[] = {&window->musicBtn, &window->soundBtn, &window->vibratesBtn};
    engine::Ref<engine::GameObject>* icons[] = {&window->musicIcon, &window->soundIcon, &window->vibratesIcon};
    for (int i = 0; i < 3; ++i) {
        // Rows are 170 apart: y is 400, 230 and 60.
        const float y = 400.0f - 170.0f * static_cast<float>(i);
        WindowBuilder::Label(std::string(switches[i].first) + "Label", at, {-200, y}, {400, 90}, 48,
                             switches[i].second);
        auto* button = WindowBuilder::TextButton(std::string(switches[i].first) + "Btn", at, {230, y}, {220, 110}, "");
        // The mark sits in the button's right half, from x 5 to 95 of a half-width of 110. OnText
        // is its child, so hiding the mark hides the word too.
        auto* mark =
            WindowBuilder::Panel("On", button->transform(), {50, 0}, {90, 80}, engine::Color(0.3f, 0.75f, 0.35f, 1));
        // Keeps the mark from catching presses meant for the button under it.
        mark->raycastTarget = false;
        WindowBuilder::Label("OnText", mark->transform(), {0, 0}, {90, 80}, 36, "ON")->color = engine::Color::white();
        *buttons[i] = button;
        *icons[i] = mark->gameObject();
    }
    window->privacyBtn = WindowBuilder::TextButton("PrivacyBtn", at, {-210, -140}, {380, 110}, "Privacy");
    window->eulaBtn = WindowBuilder::TextButton("EulaBtn", at, {210, -140}, {380, 110}, "Terms");
    window->saveGameBtn = WindowBuilder::TextButton("SaveGameBtn", at, {-210, -280}, {380, 110}, "Account");
    window->deleteBtn = WindowBuilder::TextButton("DeleteBtn", at, {210, -280}, {380, 110}, "Delete");
    window->dataUploadBtn = WindowBuilder::TextButton("DataUploadBtn", at, {0, -420}, {500, 110}, "Upload data");
    window->userIdText = WindowBuilder::Label("UserIdText", at, {-200, -560}, {400, 60}, 34);
    window->versionText = WindowBuilder::Label("VersionText", at, {250, -560}, {300, 60}, 34);
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", at, {380, 580}, {100, 100}, "X");
}

} // namespace Game::UI
