/*
 * Registers the builders of the activity windows and the places where the player guide connects to
 * them. RegisterTemplates ties each window name to the function that builds it and then calls
 * RegisterGuideTargets. The guide gets two kinds of callback: targets, which return the transform
 * of a button or null, and steps, which act and return a bool. All of them look up windows and
 * modules when called, so registration may come before any window is open.
 */
#include "game/activities/ActivityWindows.h"

#include "engine/core/Resources.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/BattlePassPremuimUI.h"
#include "game/activities/BattlePassRootUI.h"
#include "game/activities/BattlePassSkipLevelUI.h"
#include "game/activities/BattlePassUI.h"
#include "game/activities/BrickCarnivalRateItemUI.h"
#include "game/activities/BrickCarnivalRateUI.h"
#include "game/activities/BrickCarnivalUI.h"
#include "game/activities/CardChoiceOneUI.h"
#include "game/activities/CardChoiceUI.h"
#include "game/activities/DailyAdSetMgr.h"
#include "game/activities/DailyAdSetUI.h"
#include "game/activities/OpenBoxUI.h"
#include "game/activities/PuzzleUI.h"
#include "game/activities/SeasonBattlePassItemUI.h"
#include "game/activities/SeasonBattlePassPremuimUI.h"
#include "game/activities/SeasonBattlePassSkipLevelUI.h"
#include "game/activities/SeasonBattlePassUI.h"
#include "game/activities/SpinRateUI.h"
#include "game/activities/SpinUI.h"
#include "game/activities/TreasureChestShowUI.h"
#include "game/activities/TreasureChestUI.h"
#include "game/core/WindowTemplates.h"
#include "game/core/window/UIMgr.h"
#include "game/tasks/GuideTargets.h"
#include "game/ui/ModuleEntrance.h"

#include <string>
#include <utility>

namespace Game {

namespace {

// The season pass screen by its window name (the standing pass screen shares its class).
SeasonBattlePassUI* SeasonPassScreen() {
    // Looks up by name because a search by class could return the standing pass screen. Null means
    // that there is no window manager, no entry, or an instance of another class.
    UIMgr* windows = UIMgr::Instance();
    const auto entry = windows ? windows->FindEntry("SeasonBattlePassUI") : nullptr;
    return entry ? dynamic_cast<SeasonBattlePassUI*>(entry->instance()) : nullptr;
}

// The free claim of the first level row the season pass list shows.
engine::Transform* SeasonPassFirstClaim() {
    // Each link may be absent: the screen, its list, a shown item at index 0, the row component or
    // its button. Any gap gives null, so the guide must expect to get no target.
    SeasonBattlePassUI* screen = SeasonPassScreen();
    engine::ui::LoopListViewItem* item =
        screen && screen->mBPListView ? screen->mBPListView->GetShownItemByIndex(0) : nullptr;
    auto* row = item ? item->GetComponent<SeasonBattlePassItemUI>() : nullptr;
    return row && row->claimLowBtn ? row->claimLowBtn->transform() : nullptr;
}

engine::Transform* SpinButton() {
    UIMgr* windows = UIMgr::Instance();
    auto* spin = windows ? windows->FindWindow<SpinUI>() : nullptr;
    return spin && spin->spinButton ? spin->spinButton->transform() : nullptr;
}

void OpenActivity(ActivityType type) {
    if (ActivityMgr* activities = ActivityMgr::Instance()) activities->OpenUI(type, {});
}

} // namespace

void ActivityWindows::RegisterTemplates() {
    // The name is the lookup key and need not match the class.
    // "BattlePassUI/BattlePassSkipLevelUI" is built by the season class, while plain
    // "BattlePassSkipLevelUI" has its own builder.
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
    RegisterGuideTargets();
}

void ActivityWindows::RegisterGuideTargets() {
    GuideTargets::Add(GuideTargets::kSpinButton, &SpinButton);
    GuideTargets::Add(GuideTargets::kSeasonPassFirstClaim, &SeasonPassFirstClaim);
    // Both opening steps return true without looking at the outcome, even when there is no
    // activity module or no object of that kind to open.
    GuideTargets::AddStep(GuideTargets::kOpenBattlePass, [] {
        OpenActivity(ActivityType::BattlePass);
        return true;
    });
    GuideTargets::AddStep(GuideTargets::kOpenSpin, [] {
        OpenActivity(ActivityType::Spin);
        return true;
    });
    GuideTargets::AddStep(GuideTargets::kSeasonPassHelp, [] {
        SeasonBattlePassUI* screen = SeasonPassScreen();
        if (screen) screen->OnHelpBtnClick();
        // True only when the season pass screen was found and its help handler was called.
        return screen != nullptr;
    });
    GuideTargets::AddStep(GuideTargets::kDailyAdSets, [] {
        DailyAdSetMgr* adSets = DailyAdSetMgr::Instance();
        UIMgr* windows = UIMgr::Instance();
        // Nothing opens and the step returns false when no reward is left or when either manager
        // does not exist.
        if (!adSets || !adSets->HasRewardLeft() || !windows) return false;
        windows->Open("DailyAdSetUI", UI::ModuleEntrance::kEnterIcon);
        return true;
    });
}

} // namespace Game
