#pragma once

#include "engine/testing/ScreenProbe.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/TilesIcon.h"

#include <string>
#include <vector>

namespace Game::Testing {

// Whether the tray icons' brick models leave their counters in sight, seen through the screen probe.
class TrayCounters {
public:
    // The counter that a tray icon's model hides part of ("3010: 120 of 400 px"), or empty when every
    // shown counter is drawn as whole as with the models hidden.
    static std::string Covered(engine::testing::ScreenProbe& probe, const BE::BuildStageRoot& stage) {
        std::vector<const BE::TilesIcon*> icons;
        for (const auto& icon : stage.trayIcons)
            if (icon && icon->countTxt && icon->countTxt->gameObject()->activeInHierarchy())
                icons.push_back(icon.get());
        const std::vector<long> shown = CounterPixels(probe, icons);
        SetModelsActive(icons, false);
        const std::vector<long> whole = CounterPixels(probe, icons);
        SetModelsActive(icons, true);
        probe.Invalidate();
        for (std::size_t i = 0; i < icons.size(); ++i)
            if (shown[i] < whole[i])
                return icons[i]->gameObject()->name + ": " + std::to_string(shown[i]) + " of " +
                       std::to_string(whole[i]) + " px";
        return {};
    }

private:
    static std::vector<long> CounterPixels(engine::testing::ScreenProbe& probe,
                                           const std::vector<const BE::TilesIcon*>& icons) {
        probe.Invalidate();
        std::vector<long> pixels;
        for (const BE::TilesIcon* icon : icons) pixels.push_back(probe.DrawnPixels(*icon->countTxt->gameObject()));
        return pixels;
    }
    static void SetModelsActive(const std::vector<const BE::TilesIcon*>& icons, bool active) {
        for (const BE::TilesIcon* icon : icons)
            if (icon->modelRoot) icon->modelRoot->gameObject()->SetActive(active);
    }
};

} // namespace Game::Testing
