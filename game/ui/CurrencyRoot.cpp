/*
 * Builds a small counter with a backdrop, a coin icon and a number, and writes amounts into it.
 * Neither the backdrop nor the icon takes clicks.
 */
#include "game/ui/CurrencyRoot.h"

#include "engine/core/GameObject.h"
#include "game/core/window/WindowBuilder.h"

namespace Game {

// Drops the fraction, so 12.9 is shown as "12" while an amount is counting up. The value field is
// not changed; the caller keeps it up to date.
void CurrencyRoot::ShowValue(float shown) {
    if (valueText) valueText->SetText(std::to_string(static_cast<long long>(shown)));
}

void CurrencyRoot::BuildTemplate(engine::GameObject& root) {
    using UI::WindowBuilder;
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({300, 90});
    root.layer = 5;
    auto* counter = root.AddComponent<CurrencyRoot>();
    WindowBuilder::Panel("Back", root.transform(), {0, 0}, {300, 90}, engine::Color(0, 0, 0, 0.5f))->raycastTarget =
        false;
    counter->coinImage =
        WindowBuilder::Panel("CoinImage", root.transform(), {-110, 0}, {80, 80}, engine::Color::white());
    counter->coinImage->raycastTarget = false;
    counter->valueText = WindowBuilder::Label("ValueText", root.transform(), {40, 0}, {200, 80}, 44);
    counter->valueText->color = engine::Color::white();
}

} // namespace Game
