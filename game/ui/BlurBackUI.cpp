/*
 * Opens another window by name as soon as this one is created, and builds this window's template
 * with the screen blur switched on. Without a UIMgr nothing is opened.
 */
#include "game/ui/BlurBackUI.h"

#include "engine/core/GameObject.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/UIScreenBlur.h"
#include "game/core/window/WindowBuilder.h"

namespace Game {

void BlurBackUI::OnCreate(const std::any& param) {
    if (UIMgr::Instance()) UIMgr::Instance()->Open(ParamText(param));
}

void BlurBackUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 40, false);
    root.AddComponent<BlurBackUI>();
    UIScreenBlur::AddTo(root)->isBlur = true;
}

} // namespace Game
