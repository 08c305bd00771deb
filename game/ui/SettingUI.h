#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// The settings window "SettingUI": music, sound and vibration switches kept in the device
// preferences, the player id and version, the policy links and the account actions.
class SettingUI : public UIObject {
public:
    static constexpr const char* kMusic = "Music";
    static constexpr const char* kSound = "Sound";
    static constexpr const char* kVibrates = "Vibrates";

    engine::Ref<engine::GameObject> musicIcon, soundIcon, vibratesIcon, accountBtnObj, loginRootObj;
    engine::Ref<engine::ui::Button> deleteBtn, fbBtn, appleBtn, googleBtn;
    engine::Ref<engine::ui::Text> userIdText, versionText, fbAccountText, appleAccountText, googleAccountText;
    engine::Ref<engine::ui::Button> musicBtn, soundBtn, vibratesBtn, privacyBtn, eulaBtn, saveGameBtn, dataUploadBtn,
        closeBtn;
    bool musicOn = true;
    bool soundOn = true;
    bool vibratesOn = true;

    void OnCreate(const std::any& param) override;

    // Each switch flips, shows its mark, stores 1 or 0 and applies its effect.
    void OnMusicBtnClick();
    void OnSoundBtnClick();
    void OnVibratesBtnClick();
    void OnPrivacyBtnClick();
    void OnEulaBtnClick();
    void OnSaveGameBtnClick();
    void OnDeleteBtnClick();
    // With network: uploads every account value and shows the loading screen; else the network hint.
    void OnDataUploadBtnClick();
    void OnCloseBtnClick();

    // Whether a switch's preference is on (1, the default).
    static bool IsOn(const char* key);
    // The music players and the "bg", "UI" and "Hit" channels follow the stored switches.
    static void ApplyVolumes();
    // The stored "Music" and "Sound" settings as volumes of the channels "bg", "UI", "Hit".
    static std::vector<std::pair<std::string, float>> ChannelVolumes(int music, int sound);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void OpenThenClose(const std::string& window);
};

} // namespace Game::UI
