/*
 * Shows a passing message: OnCreate sets the text and starts FadeOut, which ends by closing the
 * window.
 */
#include "game/ui/GameTipsUI.h"

#include "engine/core/Time.h"
#include "game/core/window/WindowBuilder.h"

namespace Game::UI {

void GameTipsUI::OnCreate(const std::any& param) {
    if (tipsTxt) tipsTxt->SetText(ParamText(param));
    StartCoroutine(FadeOut());
}

engine::Routine GameTipsUI::FadeOut() {
    co_await engine::WaitForSeconds(1.0);
    // Alpha falls by the frame time, so from 1 the fade lasts about one second; without a canvas
    // the window closes right after the wait.
    while (canvas && canvas->alpha > 0.0f) {
        canvas->alpha -= engine::Time::deltaTime();
        co_await engine::WaitForEndOfFrame();
    }
    Close();
}

void GameTipsUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 200, false);
    auto* window = root.AddComponent<GameTipsUI>();
    window->canvas = root.AddComponent<engine::ui::CanvasGroup>();
    // Lets pointer input through to what lies under the tip.
    window->canvas->blocksRaycasts = false;
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 140}, engine::Color(0, 0, 0, 0.75f));
    window->tipsTxt = WindowBuilder::Label("TipsText", panel->transform(), {0, 0}, {860, 120}, 44);
    window->tipsTxt->color = engine::Color::white();
}

} // namespace Game::UI
