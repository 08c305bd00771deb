/*
 * Lays out one debug button per entry in a centred column on its own overlay canvas and connects
 * each to its action.
 */
#include "game/ads/AdTestPanel.h"

#include "engine/ui/Canvas.h"
#include "game/core/window/WindowBuilder.h"

namespace Game {

namespace {

constexpr float kButtonWidth = 600;
constexpr float kButtonHeight = 90;
constexpr float kSpacing = 110;
// The ad-choice window, for comparison, is built with 80.
constexpr int kSortingOrder = 1000; // over every game window

} // namespace

std::vector<engine::ui::Button*> AdTestPanel::Build(engine::GameObject& owner, const std::vector<Entry>& entries) {
    engine::GameObject* root = engine::GameObject::Create("AdTestPanel", owner.transform());
    UI::WindowBuilder::MakeWindowRoot(*root, kSortingOrder, false);
    // The canvas is used without a null check, so MakeWindowRoot has to come first.
    root->GetComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    // Centres the column: three entries give a top of 110 and positions 110, 0 and -110. The size
    // is cast before the subtraction because an unsigned 0 minus 1 would wrap; an empty list gives
    // an unused -55.
    const float top = (static_cast<float>(entries.size()) - 1) * kSpacing / 2;
    std::vector<engine::ui::Button*> buttons;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [label, action] = entries[i];
        engine::ui::Button* button = UI::WindowBuilder::TextButton("Button" + std::to_string(i), root->transform(),
                                                                   {0, top - static_cast<float>(i) * kSpacing},
                                                                   {kButtonWidth, kButtonHeight}, label);
        button->onClick.AddListener(action);
        buttons.push_back(button);
    }
    return buttons;
}

} // namespace Game
