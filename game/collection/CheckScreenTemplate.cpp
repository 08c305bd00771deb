/*
 * Lays out the parts common to the check screens and stores them in the screen's own fields.
 * MakeRoot prepares the window, the caller adds its component, and Fill then needs that component
 * to receive the picture and the button.
 */
#include "game/collection/CheckScreenTemplate.h"

#include "engine/ui/RawImage.h"
#include "game/collection/CheckUI.h"
#include "game/core/window/WindowBuilder.h"

namespace Game::UI {

void CheckScreenTemplate::MakeRoot(engine::GameObject& root) { WindowBuilder::MakeWindowRoot(root, 36, true); }

void CheckScreenTemplate::Fill(engine::GameObject& root, CheckUI& screen) {
    engine::RectTransform* picture = WindowBuilder::Rect("targetImage", root.transform(), {0, 120}, {1080, 1080});
    screen.targetImage = picture->gameObject()->AddComponent<engine::ui::RawImage>();
    // Alpha 0 keeps the picture from showing as a plain white square until then.
    screen.targetImage->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f); // shown once a stage draws into it
    screen.closeBtn = WindowBuilder::TextButton("CloseBtn", root.transform(), {0, -820}, {400, 130}, "Close");
}

} // namespace Game::UI
