#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/CheckUI.h"

#include "engine/render/RenderTexture.h"

#include <functional>
#include <memory>

namespace Game {
class Model_TableItem;
}

namespace Game::UI {

// The model check screen "CheckModelUI": a finished model turning on its own or by drag, with its
// name, theme, description, piece count and rarity, and the button that leads on.
class CheckModelUI : public CheckUI {
public:
    static constexpr float kSpinDelay = 1.0f;
    static constexpr float kSpinTime = 20.0f;
    static constexpr int kPictureSize = 1024;

    engine::Ref<engine::ui::Text> nameTxt, themeTxt, descTxt, countTxt, modelQualityTxt;
    engine::Ref<engine::ui::Image> modelQualityImg;
    engine::Ref<engine::GameObject> HandObj;
    engine::Ref<engine::ui::Button> restartBtn;
    std::function<void()> OnRestartSet;
    const Model_TableItem* modelRow = nullptr;

    // The Model row of the open parameter (a model id): sound, texts, the idle spin a second later.
    void OnCreate(const std::any& param) override;
    // The drag turn; a drag stops the idle spin and a release starts it again.
    void OnUpdate() override;
    // Reports the tap and runs OnRestartSet.
    void OnRestartClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
    void OnUIDestroy() override;

private:
    void FillTexts();

    std::shared_ptr<engine::RenderTexture> picture_;
    void StartIdleSpin();
};

} // namespace Game::UI
