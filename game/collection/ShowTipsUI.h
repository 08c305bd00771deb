#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

#include <functional>
#include <string>

namespace Game::UI {

// The finish show's tips window "ShowTipsUI": the likes number, the end animation (the
// celebration for a completed model), the skip button and the tap that leads on.
class ShowTipsUI : public UIObject {
public:
    static constexpr float kSoundVolume = 0.2f;
    static constexpr float kTipsDelay = 1.5f;
    static constexpr float kAllDoneTipsDelay = 3.0f;
    static constexpr float kCelebrationDelay = 2.5f;
    static constexpr float kCountTime = 0.08f;

    engine::Ref<engine::GameObject> TipsObj, EffectObj, HandObj, skipBtnObj;
    engine::Ref<engine::ui::Button> skipBtn, closeBtn;
    engine::Ref<engine::ui::Text> GoodNumText;
    engine::Ref<engine::Animator> ExportAnimator;
    std::function<void()> OnClick;
    bool canClose = false;
    bool skipped = false;
    float soundVolume = kSoundVolume;
    float tipsDelay = kTipsDelay;
    bool isAllDone = false;

    // Keeps the all-done flag (the open parameter).
    void OnCreate(const std::any& param) override;
    // The end of the show: skip hidden, the panel's animation and sound, the tap hint after tipsDelay.
    void ShowFinish();
    // Counts the likes number up by n over 0.08 s.
    void AddGoodNum(int n);
    void SetGoodText(const std::string& text);
    void PlayDianZanSound();
    // Once: ends the home scene's finish show at once.
    void OnSkipBtnClick();
    // Skips before the tap hint; after it runs OnClick, reports the tap and closes.
    void OnCloseBtnClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    int ShownNumber() const;
    void PlaySound(const char* clip) const;
    // Plays the clip at the panel's `soundVolume`.
    void PlayPanelSound(const char* clip) const;
};

} // namespace Game::UI
