#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/townkit/UIDialogBase.h"

namespace BE {

// The kit's options dialog: music and sound switches (on = muted); game time stands still while
// it is shown.
class UIOption : public UIDialogBase {
public:
    static inline UIOption* instance = nullptr;

    engine::Ref<engine::ui::Toggle> uiMusicToggle;
    engine::Ref<engine::ui::Toggle> uiSoundToggle;

    // Stops game time and shows the dialog.
    static void Show();
    // Pops the dialog out and lets time run again.
    static void Hide();
    // Plays the click, then mutes (on) or unmutes the music and saves the setting.
    void MusicToggled(bool on);
    void SoundToggled(bool on);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
};

} // namespace BE
