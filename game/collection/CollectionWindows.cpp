/*
 * Connects the collection's windows to the systems that look them up by name. RegisterTemplates
 * hands over a table of names and builder functions, then installs the set cell builders and the
 * guide targets, so one call sets up all three. The guide targets are passed as functions that
 * search the open windows when called, because the buttons they point to exist only while those
 * windows are open.
 */
#include "game/collection/CollectionWindows.h"

#include "engine/core/Resources.h"
#include "game/collection/CheckBoxUI.h"
#include "game/collection/CheckModelUI.h"
#include "game/collection/CheckSetUI.h"
#include "game/collection/CheckThemeModelUI.h"
#include "game/collection/FinishTalkUI.h"
#include "game/collection/FlyBoxUI.h"
#include "game/collection/GetHighQualitytUI.h"
#include "game/collection/GetNewSetUI.h"
#include "game/collection/ModelCupUI.h"
#include "game/collection/ModelRewardIcon.h"
#include "game/collection/ModelRewardUI.h"
#include "game/collection/PlayerUnlockedUI.h"
#include "game/collection/SetBoxUI.h"
#include "game/collection/SetItemList.h"
#include "game/collection/SetItemUI.h"
#include "game/collection/SetLibraryUI.h"
#include "game/collection/ShowTipsUI.h"
#include "game/collection/ThemeInfoUI.h"
#include "game/collection/ThemeItemUI.h"
#include "game/collection/ThemeLibraryUI.h"
#include "game/collection/ThemeProgressUI.h"
#include "game/collection/ThemeSwitchUI.h"
#include "game/core/WindowTemplates.h"
#include "game/core/widgets/SetCell.h"
#include "game/core/widgets/SetCellRow.h"
#include "game/core/window/UIMgr.h"
#include "game/shop/FillingCoinUI.h"
#include "game/shop/SetBoxItemUI.h"
#include "game/tasks/GuideTargets.h"
#include "game/ui/RewardItemUI.h"

#include <string>
#include <utility>

namespace Game::UI {

namespace {

// Gives null both when there is no window manager and when it finds no window of this type, so
// callers need a single test.
template <class Window>
Window* OpenWindow() {
    UIMgr* windows = UIMgr::Instance();
    return windows ? windows->FindWindow<Window>() : nullptr;
}

// Walks from the open library to the first item its list shows, then to a button inside that item.
// A null at any step, such as a list with no item at index 0, ends in a null result instead of a
// failed lookup.
engine::Transform* LibraryFirstSet() {
    auto* library = OpenWindow<SetLibraryUI>();
    engine::ui::LoopListViewItem* item =
        library && library->mSetListView ? library->mSetListView->GetShownItemByIndex(0) : nullptr;
    auto* button = item ? item->GetComponentInChildren<engine::ui::Button>() : nullptr;
    return button ? button->transform() : nullptr;
}

engine::Transform* ThemeRewardButton() {
    auto* theme = OpenWindow<ThemeInfoUI>();
    // Checks the button reference as well as the window, since either can be absent.
    return theme && theme->rewardBtn ? theme->rewardBtn->transform() : nullptr;
}

} // namespace

void CollectionWindows::RegisterTemplates() {
    // Each entry pairs the name a window or cell is asked for with the static function that fills
    // its root object. Callers open windows by these strings, as in Open("GetNewSetUI", ...), so
    // renaming a key means changing its callers too. RewardSetUI is the one key whose builder
    // belongs to a class of another name, RewardItemUI.
    const std::pair<const char*, engine::Resources::TemplateFactory> templates[] = {
        {"ShowTipsUI", &ShowTipsUI::BuildTemplate},
        {"FinishTalkUI", &FinishTalkUI::BuildTemplate},
        {"ModelRewardUI", &ModelRewardUI::BuildTemplate},
        {"ModelRewardIcon", &ModelRewardIcon::BuildTemplate},
        {"CheckModelUI", &CheckModelUI::BuildTemplate},
        {"CheckBoxUI", &CheckBoxUI::BuildTemplate},
        {"CheckSetUI", &CheckSetUI::BuildTemplate},
        {"ModelCupUI", &ModelCupUI::BuildTemplate},
        {"ThemeProgressUI", &ThemeProgressUI::BuildTemplate},
        {"ThemeSwitchUI", &ThemeSwitchUI::BuildTemplate},
        {"ThemeInfoUI", &ThemeInfoUI::BuildTemplate},
        {"SetLibraryUI", &SetLibraryUI::BuildTemplate},
        {"SetItemUI", &SetItemUI::BuildTemplate},
        {"SetBoxUI", &SetBoxUI::BuildTemplate},
        {"CheckThemeModelUI", &CheckThemeModelUI::BuildTemplate},
        {"ThemeLibraryUI", &ThemeLibraryUI::BuildTemplate},
        {"ThemeItemUI", &ThemeItemUI::BuildTemplate},
        {"GetNewSetUI", &GetNewSetUI::BuildTemplate},
        {"GetHighQualitytUI", &GetHighQualitytUI::BuildTemplate},
        {"FlyBoxUI", &FlyBoxUI::BuildTemplate},
        {"RewardSetUI", &RewardItemUI::BuildTemplate},
        {"PlayerUnlockedUI", &PlayerUnlockedUI::BuildTemplate},
        {"SetBoxItemUI", &SetBoxItemUI::BuildTemplate},
        {"FillingCoinUI", &FillingCoinUI::BuildTemplate},
    };
    RegisterWindowTemplates(templates);
    InstallSetCells();
    RegisterGuideTargets();
}

// Rows and cells come from different classes: SetItemList builds a whole row, SetItemUI a single
// cell. Lists that use SetCellRow or SetCell get the collection's look through these builders,
// without including its headers.
void CollectionWindows::InstallSetCells() {
    SetCellRow::InstallBuilder(&SetItemList::BuildRow);
    SetCell::InstallBuilder(&SetItemUI::BuildTemplate);
}

void CollectionWindows::RegisterGuideTargets() {
    // The address of the function is passed, not its result, so the target is looked up afresh
    // instead of being fixed at registration.
    GuideTargets::Add(GuideTargets::kLibraryFirstSet, &LibraryFirstSet);
    GuideTargets::Add(GuideTargets::kThemeReward, &ThemeRewardButton);
}

} // namespace Game::UI
