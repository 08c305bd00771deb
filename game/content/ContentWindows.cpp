#include "game/content/ContentWindows.h"

#include "game/content/DownloadUI.h"
#include "game/core/WindowTemplates.h"

namespace Game {

void ContentWindows::RegisterTemplates() {
    const WindowTemplate templates[] = {
        {"DownloadUI", &DownloadUI::BuildTemplate},
    };
    RegisterWindowTemplates(templates);
}

} // namespace Game
