/*
 * Builds a picture entry for the drawing screen and passes its selection on. Init must supply the
 * screen first, since a click without one does nothing.
 */
#include "game/tools/DrawingIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/window/WindowBuilder.h"
#include "game/tools/DrawingUI.h"

namespace Game {

namespace {
constexpr engine::Vector2 kEntrySize{160.0f, 160.0f};
constexpr engine::Color kFrameColor{1.0f, 0.8f, 0.1f, 0.35f};
} // namespace

void DrawingIcon::Init(int place, DrawingUI* screen) {
    index = place;
    drawingUI = screen;
}

void DrawingIcon::OnClick() {
    if (!drawingUI) return;
    drawingUI->SetStep(index);
    // The frame goes on after SetStep, so nothing that call does to the frames can hide this one.
    // This class does not switch it off again.
    if (frameImage) frameImage->gameObject()->SetActive(true);
}

engine::GameObject* DrawingIcon::BuildTemplate(engine::Transform* parent) {
    engine::ui::Image* entry =
        UI::WindowBuilder::Panel("DrawingIcon", parent, {0, 0}, kEntrySize, engine::Color::white());
    auto* icon = entry->gameObject()->AddComponent<DrawingIcon>();
    icon->iconImage = entry;
    icon->frameImage = UI::WindowBuilder::Panel("Frame", entry->transform(), {0, 0}, kEntrySize, kFrameColor);
    icon->frameImage->gameObject()->SetActive(false);
    entry->gameObject()->AddComponent<engine::ui::Button>();
    // The template itself stays hidden, so a copy made from it has to be activated to be seen.
    entry->gameObject()->SetActive(false);
    return entry->gameObject();
}

} // namespace Game
