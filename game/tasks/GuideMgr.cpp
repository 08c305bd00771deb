/*
 * Leads the player through one guide at a time and holds its state until it ends. ShowGuide resets
 * that state, RunEntry maps the id to a target and a way of showing it, and a click, event or
 * touch leads to CloseGuide, which saves, reports and starts what is chained. Hand hints share the
 * view and the close path but have no guide id, so nothing is saved for them. Table steps run
 * apart from this: FinishTableStep calls StartTableStep for the following row until EndTableGuide
 * gives the input back.
 */
#include "game/tasks/GuideMgr.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Input.h"
#include "game/content/ResourceMgr.h"
#include "game/core/CallLog.h"
#include "game/core/GameHost.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/utils/CommonUtil.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/GameHintUI.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/CheckInModule.h"
#include "game/tasks/GuideBtnUI.h"
#include "game/tasks/GuideTargets.h"
#include "game/tasks/GuideUI.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "game/ui/MenuItemUI.h"
#include "game/ui/MenuUI.h"
#include "game/ui/ModuleEntrance.h"

#include <string>

namespace Game {

namespace {

constexpr int kPowerTopUp = 30;
constexpr float kDragSeconds = 2.0f;

UIMgr* Windows() { return UIMgr::Instance(); }

UIObject* Window(const char* name) {
    const auto entry = Windows() ? Windows()->FindEntry(name) : nullptr;
    return entry ? entry->instance() : nullptr;
}

void Open(const char* name, const std::any& argument = {}) {
    if (Windows()) Windows()->Open(name, argument);
}

engine::Transform* WindowChild(const char* name, const char* path) {
    UIObject* window = Window(name);
    return window ? CommonUtil::FindChildByPath(window->transform(), path) : nullptr;
}

engine::Transform* SceneObject(const char* path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object ? object->transform() : nullptr;
}

// A button of the main screen, by its name.
engine::Transform* MainButton(const char* name) { return WindowChild("MainUI", name); }

// The start button the main screen shows: the no-energy one when it is on screen.
engine::Transform* StartButton() {
    engine::Transform* noPower = MainButton("NoPowerStartBtn");
    if (noPower && noPower->gameObject()->activeSelf()) return noPower;
    return MainButton("StartBtn");
}

// The menu bar's close button (-1) or the tab of that index.
engine::Transform* MenuButton(int tab) {
    auto* menu = Windows() ? Windows()->FindWindow<UI::MenuUI>() : nullptr;
    if (!menu) return nullptr;
    // A tab index past the end of the list, or an empty slot in it, gives null, and the guide then
    // counts as having no target.
    if (tab < 0) return menu->closeBtn ? menu->closeBtn->transform() : nullptr;
    const auto index = static_cast<std::size_t>(tab);
    return index < menu->menuItemList.size() && menu->menuItemList[index] ? menu->menuItemList[index]->transform()
                                                                          : nullptr;
}

engine::Transform* HintOkButton() {
    auto* hint = Windows() ? Windows()->FindWindow<UI::GameHintUI>() : nullptr;
    return hint && hint->okBtn ? hint->okBtn->transform() : nullptr;
}

// Raises the balance to 30 and never lowers it: 12 becomes 30, 45 stays.
void TopUpPower() {
    PlayerMgr* player = PlayerMgr::Instance();
    if (player && player->GetCurrency(CurrencyType::POWER) < kPowerTopUp)
        player->SetCurrency(CurrencyType::POWER, kPowerTopUp, true);
}

Guide_TableItem* GuideRow(int id) {
    TableMgr* tables = TableMgr::Instance();
    return tables ? tables->guideTable.GetItemByID(id) : nullptr;
}

// The grid around an entrance button stops placing it while it is lifted.
void StopGridLayout(engine::Transform* button) {
    auto* grid = button ? button->gameObject()->GetComponentInParent<engine::ui::GridLayoutGroup>() : nullptr;
    if (grid) grid->SetEnabled(false);
}

} // namespace

// Level 5 is early, level 6 is not; without a player the answer is false.
bool GuideMgr::IsEarlyPlayerLevel() const {
    constexpr int kFirstLateLevel = 6;
    PlayerMgr* player = PlayerMgr::Instance();
    return player && player->GetPlayerLevel() < kFirstLateLevel;
}

void GuideMgr::Tick() {
    CallLog::Record("GuideMgr.Tick");
    // A blocking guide ignores stray touches and has to be ended by its button or an event; guides
    // 17 and 18 and the hand hints can end here.
    if (!IsGuideShowing() || isBlocking) return;
    const bool touched =
        engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    if (engine::Input::GetMouseButtonDown(0) || touched) CloseGuide();
}

void GuideMgr::CloseGuideOnEvent(int action) {
    CallLog::Record("GuideMgr.CloseGuideOnEvent(" + std::to_string(action) + ")");
    CloseGuide();
}

void GuideMgr::ShowGuide(int guideId) {
    CallLog::Record("GuideMgr.ShowGuide(" + std::to_string(guideId) + ")");
    if (CurrentGuideId > 0) return;
    if (handHintId > 0) CloseGuide();
    // Set before RunEntry, because some entries close at once and CloseGuide saves whatever id
    // stands here. The defaults below also come first, so that an entry can override them.
    CurrentGuideId = guideId;
    isBlocking = true;
    pendingGuideId = -1;
    dialogueAfterClose = -1;
    engine::Debug::Log("StartGuide!! " + std::to_string(guideId));
    if (!RunEntry(guideId)) AbandonGuide(guideId);
}

// Returns false when the guide cannot be shown, including ids without a case such as 20. Fields
// that CloseGuide reads are set before CloseAtOnce, which uses them up immediately: guide 21 would
// otherwise end without dialogue 15.
bool GuideMgr::RunEntry(int guideId) {
    switch (guideId) {
    case 1:
    case 5:
        TopUpPower();
        return ShowHandOnButton(StartButton());
    case 2:
        return ShowDragGuide();
    case 3:
        return ShowButtonGuide(MainButton("NextBtn"));
    case 4:
        pendingGuideId = 5;
        return ShowButtonGuide(GuideTargets::Find(GuideTargets::kLibraryFirstSet));
    case 6:
    case 29:
        return ShowButtonGuide(MainButton("StoreBtn"));
    case 7:
    case 8:
        return ShowButtonGuide(SceneObject("BuyBoxRoot/BuyButton"));
    case 9:
        pendingGuideId = 31;
        return ShowButtonGuide(MenuButton(-1));
    case 10:
        return ShowButtonGuide(MainButton("ThemeBtn"));
    case 11:
        return ShowButtonGuide(WindowChild("ThemeLibraryUI", "ThemeItemUI"));
    case 12:
        return ShowSceneObjectGuide("ThemeModelRewardBtn(Clone)/ModelBtn");
    case 13:
        return ShowButtonGuide(GuideTargets::Find(GuideTargets::kThemeReward));
    case 14:
    case 19: {
        engine::Transform* button = MainButton(guideId == 14 ? "TaskBtn" : "RankingBtn");
        StopGridLayout(button);
        if (guideId == 19) dialogueAfterClose = 14;
        return ShowButtonGuide(button);
    }
    case 15:
        return ShowButtonGuide(SceneObject("TaskItemUI(Clone)/FinishTaskRoot"));
    case 16:
        dialogueAfterClose = 10;
        return ShowButtonGuide(MenuButton(1));
    case 17:
        isBlocking = false;
        return ShowButtonGuide(GuideTargets::Find(GuideTargets::kPowerBuy));
    case 18:
        isBlocking = false;
        return ShowButtonGuide(SceneObject("BuildingUI/AutoBtn"));
    case 21:
        dialogueAfterClose = 15;
        return CloseAtOnce();
    case 22:
    case 26:
        // The result is not checked, so these two guides are saved as finished whatever the action
        // returns, unlike guide 25 below, which closes only when its action returns true.
        GuideTargets::Run(guideId == 22 ? GuideTargets::kOpenBattlePass : GuideTargets::kOpenSpin);
        return CloseAtOnce();
    case 23:
        if (!Window("SeasonBattlePassUI")) return false;
        Windows()->SendEvent(GameEventId::BATTLEPASS_SKIPLEVEL);
        return CloseAtOnce();
    case 24:
        return ShowButtonGuide(GuideTargets::Find(GuideTargets::kSeasonPassFirstClaim));
    case 25:
        return GuideTargets::Run(GuideTargets::kSeasonPassHelp) && CloseAtOnce();
    case 27:
        return ShowButtonGuide(GuideTargets::Find(GuideTargets::kSpinButton));
    case 28:
        if (!Window("MainUI")) return false;
        Open("VIPUI", UI::ModuleEntrance::kEnterIcon);
        dialogueAfterClose = 18;
        return CloseAtOnce();
    case 30:
        Open("NewYorkVibesPackUI", UI::ModuleEntrance::kEnterIcon);
        return CloseAtOnce();
    case 31:
        Open("RatingUI");
        return CloseAtOnce();
    case 32:
        if (CheckInModule* checkIn = CheckInModule::Instance(); checkIn && checkIn->CanClaim())
            Open("CheckInUI", UI::ModuleEntrance::kEnterIcon);
        return CloseAtOnce();
    case 33:
        GuideTargets::Run(GuideTargets::kDailyAdSets);
        return CloseAtOnce();
    case 34:
        return ShowButtonGuide(HintOkButton());
    default:
        return false;
    }
}

bool GuideMgr::CloseAtOnce() {
    CloseGuide();
    // True tells ShowGuide that the guide was handled; false would run AbandonGuide after the
    // close had already saved it.
    return true;
}

// Sends GUIDE_END like a normal close, so a listener waiting for the guide still hears its end.
// The id is cleared before that, so a handler can start another guide, which ShowGuide refuses
// while an id is current.
void GuideMgr::AbandonGuide(int guideId) {
    engine::Debug::LogWarning("Guide " + std::to_string(guideId) + " has no target here; it ends unsaved");
    StopListening();
    if (guideView) ResourceMgr::DestroyTracked(guideView->gameObject());
    guideView = nullptr;
    currentAction = GuideActionType::None;
    CurrentGuideId = 0;
    pendingGuideId = -1;
    dialogueAfterClose = -1;
    if (Windows()) Windows()->SendEvent(GameEventId::GUIDE_END, guideId);
}

engine::ui::Button* GuideMgr::ListenForClose(engine::Transform& on) {
    // Only one button is listened to at a time, so the earlier listener goes first.
    StopListening();
    auto* button = on.gameObject()->GetComponentInChildren<engine::ui::Button>();
    if (!button) return nullptr;
    closeButton = button;
    // The click looks the manager up anew instead of holding a pointer to it, so it does nothing
    // once the manager is gone. CloseGuide removes this listener while its own click is still
    // being handled.
    closeListener = button->onClick.AddListener([] {
        if (GuideMgr* guide = Instance()) guide->CloseGuide();
    });
    return button;
}

void GuideMgr::StopListening() {
    if (closeButton) closeButton->onClick.RemoveListener(closeListener);
    closeButton = nullptr;
    closeListener = 0;
}

// Puts the target above the mask by moving it into the view, and remembers its parent so that
// CloseGuide can put it back. A target with no parent is refused, as there would be no place to
// return it to.
bool GuideMgr::ShowButtonGuide(engine::Transform* buttonTarget) {
    // A hidden target could never be clicked above the mask.
    if (!buttonTarget || !buttonTarget->parent() || !buttonTarget->gameObject()->activeInHierarchy() ||
        !buttonTarget->gameObject()->GetComponentInChildren<engine::ui::Button>())
        return false;
    targetParent = buttonTarget->parent();
    target = buttonTarget;
    engine::GameObject* object = ResourceMgr::InstantiateShared("UI/GuideBtnUI", targetParent.get());
    auto* view = object ? object->GetComponent<GuideBtnUI>() : nullptr;
    if (!view) return false;
    guideView = view;
    // One flag drives both steps: a mask that takes clicks needs the target lifted above it, and a
    // mask that lets them through leaves the target where it is.
    if (view->guideMask) view->guideMask->raycastTarget = isBlocking;
    view->transform()->SetPosition(buttonTarget->position());
    if (isBlocking && view->targetRoot) buttonTarget->SetParent(view->targetRoot.get(), true);
    currentAction = GuideActionType::Click;
    ListenForClose(*buttonTarget);
    return true;
}

// Lighter than ShowButtonGuide: the hand becomes a child of the target itself and the target is
// not moved, so target and targetParent are not touched.
bool GuideMgr::ShowHandOnButton(engine::Transform* buttonTarget) {
    engine::ui::Button* button =
        buttonTarget ? buttonTarget->gameObject()->GetComponentInChildren<engine::ui::Button>() : nullptr;
    if (!button) return false;
    engine::GameObject* object = ResourceMgr::InstantiateShared("UI/HandUI", buttonTarget);
    auto* view = object ? object->GetComponent<GuideUI>() : nullptr;
    if (!view) return false;
    guideView = view;
    currentAction = GuideActionType::Click;
    view->transform()->SetPosition(button->transform()->position());
    ListenForClose(*buttonTarget);
    return true;
}

// Unlike the button guides this registers no click listener, so it has to be closed from outside,
// through CloseGuideOnEvent or CloseGuide.
bool GuideMgr::ShowDragGuide() {
    // From the tray of loose bricks to the ghost the next brick goes onto.
    engine::Transform* tray = GuideTargets::Find(GuideTargets::kBuildTray);
    const engine::Transform* ghost = GuideTargets::Find(GuideTargets::kNextGhost);
    if (!tray || !ghost) return false;
    engine::GameObject* object = ResourceMgr::InstantiateShared("UI/GuideUI", nullptr);
    auto* view = object ? object->GetComponent<GuideUI>() : nullptr;
    if (!view) return false;
    guideView = view;
    if (view->guideMask) view->guideMask->raycastTarget = false; // the brick is dragged through it
    view->transform()->SetParent(tray, false);
    view->transform()->SetLocalPosition({0, 0, 0});
    if (view->handObj) {
        if (view->handAnim) view->handAnim->SetEnabled(false);
        // The ghost's position is read once, at the start. CloseGuide kills this tween before it
        // destroys the hand being moved.
        engine::tween::Move(view->handObj.get(), ghost->position(), kDragSeconds)->SetLoops(-1);
    }
    currentAction = GuideActionType::Drag;
    return true;
}

bool GuideMgr::ShowSceneObjectGuide(const std::string& path) {
    engine::Transform* object = SceneObject(path.c_str());
    if (!object || !object->gameObject()->GetComponentInChildren<engine::ui::Button>()) return false;
    engine::GameObject* created = ResourceMgr::InstantiateShared("UI/GuideUI", nullptr);
    auto* view = created ? created->GetComponent<GuideUI>() : nullptr;
    if (!view) return false;
    guideView = view;
    view->transform()->SetParent(object, false);
    view->transform()->SetLocalPosition({0, 0, 0});
    // The view now hangs in the scene below the object, so it and its children take the Default
    // layer.
    GameUtils::SetLayerRecursively(*view->gameObject(), engine::LayerMask::NameToLayer("Default"));
    currentAction = GuideActionType::Click;
    ListenForClose(*object);
    // Set only once the view is up, so a guide that failed to show leaves no dialogue behind.
    dialogueAfterClose = 8;
    return true;
}

void GuideMgr::CloseGuide() {
    StopListening();
    // The target has to leave the view before the view is destroyed, or the real button would be
    // destroyed with it.
    if (target && targetParent) target->SetParent(targetParent.get(), true);
    target = nullptr;
    targetParent = nullptr;
    if (guideView) {
        engine::tween::TweenManager::Kill(guideView->handObj.get());
        ResourceMgr::DestroyTracked(guideView->gameObject());
        currentAction = GuideActionType::None;
        guideView = nullptr;
    }
    const int closing = CurrentGuideId;
    // A hint closes with an id of 0 or -1, so it saves nothing and sends no click report, though
    // GUIDE_END still goes out.
    if (closing > 0)
        if (PlayerMgr* player = PlayerMgr::Instance()) player->FinishGuide(closing);
    if (Windows()) Windows()->SendEvent(GameEventId::GUIDE_END, closing);
    engine::Debug::Log("CloseGuide!! " + std::to_string(closing));
    // Must come before CurrentGuideId is cleared, since the report reads the id from there.
    ReportGuideClick();
    const int pending = pendingGuideId;
    CurrentGuideId = 0;
    handHintId = 0;
    // CurrentGuideId is already 0 here; with the old id still set, ShowGuide would return without
    // doing anything. ShowGuide also resets dialogueAfterClose, so an entry can chain either a
    // guide or a dialogue, and none sets both.
    if (pending > 0) {
        ShowGuide(pending);
        pendingGuideId = 0;
    }
    if (dialogueAfterClose > 0) {
        // Copied and cleared first, so a close triggered by the dialogue does not show it again.
        const int dialogue = dialogueAfterClose;
        dialogueAfterClose = 0;
        if (StoryDialogueMgr* stories = StoryDialogueMgr::Instance()) stories->ShowDialogue(dialogue);
    }
}

// Types do not follow the guide order, so they are looked up by pair: guide 4 gives 9, guide 29
// gives 17, and guide 7, which is not listed, gives 0.
int GuideMgr::GuideClickType(int guideId) {
    static const std::pair<int, int> types[] = {{1, 1},   {2, 3},   {3, 8},   {4, 9},   {5, 10},  {6, 11}, {9, 13},
                                                {10, 14}, {14, 15}, {15, 16}, {16, 18}, {19, 19}, {29, 17}};
    for (const auto& [guide, type] : types)
        if (guide == guideId) return type;
    return 0;
}

void GuideMgr::ReportGuideClick() const {
    const int type = GuideClickType(CurrentGuideId);
    if (type == 0) return;
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_guide_click", {{"type", std::to_string(type)}});
}

void GuideMgr::ShowHandHint(int hintId) {
    CallLog::Record("GuideMgr.ShowHandHint(" + std::to_string(hintId) + ")");
    if (CurrentGuideId > 0) return;
    // The older hand has to go first, as guideView holds a single view and would lose track of it.
    if (handHintId > 0) CloseGuide();
    handHintId = hintId;
    isBlocking = false;
    engine::Transform* button = nullptr;
    switch (hintId) {
    case 101:
        button = StartButton();
        break;
    case 102:
        button = MainButton("NextBtn");
        break;
    case 103:
        button = MainButton("StoreBtn");
        break;
    case 104:
        button = GuideTargets::Find(GuideTargets::kLibraryFirstSet);
        break;
    case 105:
        button = SceneObject("BuyBoxRoot/BuyButton");
        break;
    case 106:
        button = MainButton("TaskBtn");
        break;
    default:
        break;
    }
    // An unknown id or a button that was not found leaves null, and then no hand is shown; the id
    // stays in handHintId until the next close.
    ShowHandOnButton(button);
}

bool GuideMgr::TrySetWaitingTableGuide(int id) {
    const Guide_TableItem* row = GuideRow(id);
    if (!row || !Window(row->UI.c_str())) return false;
    waitingTableGuideId = id;
    return true;
}

bool GuideMgr::StartTableStep(const Guide_TableItem* row) {
    // isTableGuide has to be set beforehand; this method only checks it.
    if (!isTableGuide || !row) return false;
    currentTableStep = row;
    currentStepDelay = row->DELAY;
    engine::Debug::Log("StartAction " + std::to_string(row->ID));
    onTableStepStart.Invoke(row->ID);
    // Kept so that EndTableGuide switches on the very input system switched off here, even if
    // another one has become current meanwhile.
    disabledInput = &engine::ui::EventSystem::current();
    disabledInput->enabled = false;
    engine::Debug::Log("GuideMgrMask:Disable");
    return true;
}

void GuideMgr::FinishTableStep() {
    // Held locally because StartTableStep replaces currentTableStep. SAVE 0 saves nothing and NEXT
    // 0 ends the chain; a step with NEXT 12 starts row 12 and returns with the input still off.
    const Guide_TableItem* step = currentTableStep;
    if (!step) return;
    onTableStepFinish.Invoke(step->ID);
    lastFinishedStepId = step->ID;
    if (step->SAVE != 0)
        if (PlayerMgr* player = PlayerMgr::Instance()) player->FinishGuide(step->SAVE);
    if (step->NEXT != 0) {
        if (StartTableStep(GuideRow(step->NEXT))) return;
        // A broken chain must not leave the input switched off.
        engine::Debug::Log("Guide StartAction Fail!! " + std::to_string(step->NEXT));
    }
    EndTableGuide();
}

void GuideMgr::EndTableGuide() {
    if (Windows()) {
        Windows()->Close("GuideUI");
        if (reopenResourceUI) Open("ResourceUI");
    }
    actionSteps.clear();
    isTableGuide = false;
    currentTableStep = nullptr;
    currentStepDelay = 0.0f;
    waitingTableGuideId = 0;
    reopenResourceUI = false;
    if (GameHost* host = GameHost::Get()) host->SetIsPause(false);
    // Falls back to the current input system when no step had switched one off, so the input is on
    // afterwards in either case.
    engine::ui::EventSystem& input = disabledInput ? *disabledInput : engine::ui::EventSystem::current();
    input.enabled = true;
    disabledInput = nullptr;
    engine::Debug::Log("GuideMgrMask:Enable");
}

} // namespace Game
