#include "game/activities/ActivityWindows.h"

#include "engine/core/Resources.h"
#include "game/activities/BattlePassPremuimUI.h"
#include "game/activities/BattlePassRootUI.h"
#include "game/activities/BattlePassSkipLevelUI.h"
#include "game/activities/BattlePassUI.h"
#include "game/activities/BrickCarnivalRateItemUI.h"
#include "game/activities/BrickCarnivalRateUI.h"
#include "game/activities/BrickCarnivalUI.h"
#include "game/activities/CardChoiceOneUI.h"
#include "game/activities/CardChoiceUI.h"
#include "game/activities/DailyAdSetUI.h"
#include "game/activities/OpenBoxUI.h"
#include "game/activities/PuzzleUI.h"
#include "game/activities/SeasonBattlePassPremuimUI.h"
#include "game/activities/SeasonBattlePassSkipLevelUI.h"
#include "game/activities/SpinRateUI.h"
#include "game/activities/SpinUI.h"
#include "game/activities/TreasureChestShowUI.h"
#include "game/activities/TreasureChestUI.h"
#include "game/core/WindowTemplates.h"

#include <string>
#include <utility>

namespace Game {

void ActivityWindows::RegisterTemplates() {
    const std::pair<const char*, engine::Resources::TemplateFactory> templates[] = {
        {"DailyAdSetUI", &DailyAdSetUI::BuildTemplate},
        {"OpenBoxUI", &OpenBoxUI::BuildTemplate},
        {"TreasureChestUI", &TreasureChestUI::BuildTemplate},
        {"TreasureChestShowUI", &TreasureChestShowUI::BuildTemplate},
        {"SpinUI", &SpinUI::BuildTemplate},
        {"SpinUI/SpinRateUI", &SpinRateUI::BuildTemplate},
        {"SpinUI/SpinRateItemUI", &BrickCarnivalRateItemUI::BuildTemplate},
        {"BrickCarnivalRateUI", &BrickCarnivalRateUI::BuildTemplate},
        {"BrickCarnivalUI", &BrickCarnivalUI::BuildTemplate},
        {BattlePassRootUI::kWindow, &BattlePassRootUI::BuildTemplate},
        {"SeasonBattlePassPremuimUI", &SeasonBattlePassPremuimUI::BuildTemplate},
        {"BattlePassUI/BattlePassSkipLevelUI", &SeasonBattlePassSkipLevelUI::BuildTemplate},
        {"BattlePassUI", &BattlePassUI::BuildTemplate},
        {"BattlePassSkipLevelUI", &BattlePassSkipLevelUI::BuildTemplate},
        {"BattlePassPremuimUI", &BattlePassPremuimUI::BuildTemplate},
        {"PuzzleUI", &PuzzleUI::BuildTemplate},
        {"CardChoiceUI", &CardChoiceUI::BuildTemplate},
        {"CardChoiceOneUI", &CardChoiceOneUI::BuildTemplate},
    };
    RegisterWindowTemplates(templates);
    // The puzzle root named by the shipped ModelTrip rows.
    if (!engine::Resources::HasTemplate(kPuzzleRoot))
        engine::Resources::RegisterTemplate(kPuzzleRoot, &PuzzleUI::BuildPuzzleRoot);
}

} // namespace Game
