/*
 * Lays out the common hint panel and hands back its parts, so that each dialog can store the
 * references it needs.
 */
#include "game/core/window/HintDialog.h"

#include "game/core/window/WindowBuilder.h"

namespace Game::UI {

HintDialog::Parts HintDialog::Build(engine::GameObject& root, bool withCancel) {
    WindowBuilder::MakeWindowRoot(root, 100, true);
    Parts parts;
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {880, 560}, engine::Color::white());
    parts.panel = panel->transform();
    parts.tipsTxt = WindowBuilder::Label("TipsText", parts.panel, {0, 80}, {780, 300}, 48);
    // With two buttons, OK moves to 200 and Cancel sits at -200: 400 apart at 320 wide leaves a
    // gap of 80.
    float okX = withCancel ? 200.0f : 0.0f;
    parts.okButton = WindowBuilder::TextButton("OkButton", parts.panel, {okX, -180}, {320, 120}, "OK");
    if (withCancel)
        parts.cancelButton = WindowBuilder::TextButton("CancelButton", parts.panel, {-200, -180}, {320, 120}, "Cancel");
    return parts;
}

} // namespace Game::UI
