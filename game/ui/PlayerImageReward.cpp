/*
 * Assembles the object tree of the frame template, with icon, item root and name as siblings;
 * itemImage stays unset, because the item's picture is put under the root later.
 */
#include "game/ui/PlayerImageReward.h"

#include "game/core/window/WindowBuilder.h"

namespace Game {

void PlayerImageReward::BuildTemplate(engine::GameObject& root) {
    using UI::WindowBuilder;
    root.layer = 5;
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({160, 160});
    auto* frame = root.AddComponent<PlayerImageReward>();
    frame->icon = WindowBuilder::Panel("Icon", root.transform(), {0, 0}, {160, 160}, engine::Color::white());
    frame->root = WindowBuilder::Rect("Root", root.transform(), {0, 0}, {140, 140});
    frame->name = WindowBuilder::Label("Name", root.transform(), {0, -100}, {200, 40}, 28);
}

} // namespace Game
