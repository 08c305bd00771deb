#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

#include <functional>

namespace Game {
class Theme_TableItem;
}

namespace Game::UI {

// The theme progress pop-up "ThemeProgressUI": the theme's set bar moves on by the set just
// finished, then the opener's callback runs and the pop-up closes.
class ThemeProgressUI : public UIObject {
public:
    static constexpr float kStartWait = 1.0f;
    static constexpr float kFillTime = 0.5f;

    engine::Ref<engine::ui::Text> ProgressText;
    engine::Ref<engine::ui::Image> RewardProgressImg;
    engine::Ref<engine::ui::Button> closeBtn;
    std::function<void()> CallBack;
    const Theme_TableItem* themeRow = nullptr;
    int themeId = 0;
    float total = 0.0f;
    float finished = 0.0f;

    // The theme id (the open parameter): counts its sets and shows the count before the last one.
    void OnCreate(const std::any& param) override;
    void OnCloseBtnClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::Routine ProgressRoutine();
    void ShowProgress(float done);
};

} // namespace Game::UI
