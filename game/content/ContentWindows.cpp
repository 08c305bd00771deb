/*
 * Registers the builder functions of the download window and the patch window under their names in
 * one call, so both can be opened by name.
 */
#include "game/content/ContentWindows.h"

#include "game/content/DownloadUI.h"
#include "game/content/PatchWindow.h"
#include "game/core/WindowTemplates.h"

namespace Game {

void ContentWindows::RegisterTemplates() {
    const WindowTemplate templates[] = {
        {"DownloadUI", &DownloadUI::BuildTemplate},
        {"PatchWindow", &PatchWindow::BuildTemplate},
    };
    RegisterWindowTemplates(templates);
}

} // namespace Game
