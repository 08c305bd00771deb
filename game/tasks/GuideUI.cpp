/*
 * Builds the parts of a guide view in code. Both templates go through the same builder and differ
 * only in whether a mask is made; without one, guideMask stays null.
 */
#include "game/tasks/GuideUI.h"

#include "engine/core/GameObject.h"
#include "game/core/window/WindowBuilder.h"

namespace Game {

namespace {

constexpr engine::Vector2 kMaskSize{6000, 6000};

} // namespace

// The mask is created before the hand, so the hand is the later sibling and draws above it.
GuideUI& GuideUI::BuildParts(engine::GameObject& root, GuideUI& view, bool withMask) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
    root.layer = 5;
    if (withMask) {
        view.guideMask =
            UI::WindowBuilder::Panel("GuideMask", root.transform(), {0, 0}, kMaskSize, engine::Color(0, 0, 0, 0.55f));
        // Catches the pointer, so that controls under the mask get no clicks.
        view.guideMask->raycastTarget = true;
    }
    auto* hand = UI::WindowBuilder::Hand(root.transform(), {60, -80}, {110, 130});
    view.handObj = hand->GetComponent<engine::RectTransform>();
    view.handAnim = hand->gameObject()->AddComponent<engine::Animator>();
    return view;
}

void GuideUI::BuildTemplate(engine::GameObject& root) { BuildParts(root, *root.AddComponent<GuideUI>(), true); }

void GuideUI::BuildHandTemplate(engine::GameObject& root) { BuildParts(root, *root.AddComponent<GuideUI>(), false); }

} // namespace Game
