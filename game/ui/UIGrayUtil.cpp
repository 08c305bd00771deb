/*
 * Switches graphics to the shared grey material and back by writing their material field and
 * marking the material dirty after each change.
 */
#include "game/ui/UIGrayUtil.h"

#include "engine/core/Debug.h"
#include "engine/render/Shader.h"
#include "engine/ui/Text.h"
#include "game/core/window/SharedUIMaterial.h"

namespace Game {

engine::Material* UIGrayUtil::GrayMaterial() {
    engine::Material* material = UI::SharedUIMaterial::Get(engine::Shader::kUiGray);
    if (!material) engine::Debug::Log("null");
    return material;
}

void UIGrayUtil::SetGray(engine::ui::Graphic* graphic) {
    if (!graphic) return;
    graphic->material = GrayMaterial();
    graphic->SetMaterialDirty();
}

void UIGrayUtil::SetGray(engine::ui::Graphic* graphic, float alpha) {
    if (!graphic) return;
    SetGray(graphic);
    graphic->color = engine::Color(1, 1, 1, alpha);
}

void UIGrayUtil::SetGrayText(engine::ui::Text* text, float alpha) { SetGray(text, alpha); }

void UIGrayUtil::ClearGray(engine::ui::Graphic* graphic) {
    if (!graphic) return;
    // SetGray does not keep the material it replaces, so this leaves the graphic with none set
    // instead of putting an earlier one back.
    graphic->material = nullptr;
    graphic->SetMaterialDirty();
}

} // namespace Game
