/*
 * Names the entered theme on the curtain from its table row, with a sound, and builds the template
 * that holds the label.
 */
#include "game/collection/ThemeSwitchUI.h"

#include "game/core/LocalizationMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/WindowBuilder.h"
#include "game/tables/TableMgr.h"

namespace Game::UI {

void ThemeSwitchUI::ShowTheme(int themeId) {
    TableMgr* tables = TableMgr::Instance();
    const Theme_TableItem* theme = tables ? tables->themeTable.GetItemByID(themeId) : nullptr;
    // An unknown id leaves here before anything changes, so the label keeps its earlier text and
    // no sound plays.
    if (!theme) return;
    if (themeTxt) themeTxt->SetText(LocalizationMgr::GetThemeText(theme->tid_name));
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("newCollection");
}

void ThemeSwitchUI::BuildTemplate(engine::GameObject& root) {
    auto* curtain = root.AddComponent<ThemeSwitchUI>();
    curtain->BuildCurtain(root, 500);
    curtain->themeTxt = WindowBuilder::Label("themeTxt", root.transform(), {0, 0}, {1000, 200}, 96);
    curtain->themeTxt->color = engine::Color::white();
}

} // namespace Game::UI
