/*
 * Builds the button guide view: the shared guide parts first, then the holder for the lifted
 * target, the hand above it and a hidden speech bubble.
 */
#include "game/tasks/GuideBtnUI.h"

#include "engine/core/GameObject.h"
#include "game/core/window/WindowBuilder.h"

namespace Game {

void GuideBtnUI::BuildTemplate(engine::GameObject& root) {
    auto* view = root.AddComponent<GuideBtnUI>();
    BuildParts(root, *view, true);
    view->targetRoot = UI::WindowBuilder::Rect("TargetRoot", root.transform(), {0, 0}, {0, 0});
    // The hand stays above the lifted target.
    view->handObj->transform()->SetAsLastSibling();
    auto* talk =
        UI::WindowBuilder::Panel("Talk", root.transform(), {0, 260}, {520, 140}, engine::Color(1, 1, 1, 0.95f));
    // Otherwise the bubble could take a click meant for the button beneath it.
    talk->raycastTarget = false;
    view->talkObj = talk->gameObject();
    view->talkTxt = UI::WindowBuilder::Label("TalkText", talk->transform(), {0, 0}, {500, 120}, 32, "Tap here!");
    view->talkObj->SetActive(false);
}

} // namespace Game
