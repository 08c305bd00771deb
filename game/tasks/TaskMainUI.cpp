/*
 * Drives the task window: the daily task list, the daily box, the added tasks and the week score
 * panel. OnCreate() builds everything from TaskMgr, and OnEvent() rebuilds or refreshes the parts
 * that a claim has changed, while Update() renews the countdowns. TaskMgr holds the task state;
 * the window keeps raw pointers to the rows it created and must release them itself. A claim in a
 * week panel also sends flying icons that raise the shown score step by step. The template
 * builders at the end create the tree whose names Awake() looks up.
 */
#include "game/tasks/TaskMainUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/content/ResourceMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/TaskMgr.h"
#include "game/ui/CostItemUI.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/RewardBoxTipUI.h"

namespace Game::UI {

namespace {

constexpr int kTaskGuide = 15;
constexpr int kFlyingIcons = 5;

TaskMgr* Tasks() { return TaskMgr::Instance(); }

// Looked up anew on each call, so it follows a change of the box id. Null when a manager or the
// row is missing, which callers must check.
const DayTaskReward_TableItem* DailyBoxRow() {
    TableMgr* tables = TableMgr::Instance();
    return tables && Tasks() ? tables->dayTaskRewardTable.GetItemByID(Tasks()->GetDailyBoxId()) : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Measured against server time, not the device clock; the text is empty without a time manager.
std::string TimeUntil(const engine::DateTime& next) {
    ServerTimeMgr* server = ServerTimeMgr::Instance();
    return server ? GameUtils::FormatTimeSpan(next - server->Now()) : std::string();
}

} // namespace

void TaskMainUI::Awake() {
    // These paths must match the names given in BuildTemplate() and BuildDailyBox(). The info
    // button is a child of the box button, hence the longer path.
    const std::pair<const char*, void (TaskMainUI::*)()> buttons[] = {
        {"Panel/CloseButton", &TaskMainUI::OnCloseBtnClick},
        {"Panel/TaskBg/DailyBox/BoxButton", &TaskMainUI::OnDailyBoxBtnClick},
        {"Panel/TaskBg/DailyBox/BoxButton/InfoButton", &TaskMainUI::OnBoxPromotBtnClick},
    };
    for (const auto& [path, handler] : buttons) HintDialog::WireAt(this, path, handler);
}

void TaskMainUI::OnCreate(const std::any&) {
    if (!Tasks()) return;
    weekPanelShown = Tasks()->IsWeekPanelShown();
    // Replaces the position from the template: the task area sits 57.5 higher when the week panel
    // is shown and at 0 otherwise.
    if (taskBgRoot) taskBgRoot->SetLocalPosition({0.0f, weekPanelShown ? 57.5f : 0.0f, 0.0f});
    SetShown(weekTaskRoot, weekPanelShown);
    // The tip, the added rows and the task rows go under the same parent, so the order of these
    // calls decides how the column is laid out.
    CheckAllDoneTip();
    const bool boxClaimed = Tasks()->IsDailyBoxClaimed();
    if (boxClaimed) BuildAddedItems();
    BuildTaskItems(!boxClaimed && Tasks()->HasAddedTasks());
    BuildWeekItems();
    RefreshProgress();
    // Must come after BuildWeekItems(), which takes weekScoreText from the first week row; before
    // that the reference is not yet bound.
    if (weekPanelShown && weekScoreText && Tasks()->weekTaskData)
        weekScoreText->SetText(std::to_string(Tasks()->weekTaskData->weekTaskTotalScore));
    RefreshDailyBox();
    RefreshWeekTimer();
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("open_UI");
    // The guide check is delayed by half a second instead of running while the window is being
    // created.
    Invoke("CheckGuide", 0.5f, [this] { CheckGuide(); });
    if (UserDataManager* store = UserDataManager::Instance()) {
        // The counter is raised before it is read, so the reported number includes this opening.
        store->AddStatInt(StatKey::OpenTaskUI, 1, false, StoreCategory::Statistics);
        if (AnalyticsReports* analytics = AnalyticsReports::Get())
            analytics->ReportEvent("brick_open_ui_task",
                                   store->GetStatInt(StatKey::OpenTaskUI, 0, false, StoreCategory::Statistics));
    }
}

void TaskMainUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    if (!Tasks()) return;
    switch (id) {
    case GameEventId::GUIDE_END:
        // Gives back the scrolling that CheckGuide() turned off.
        if (taskScrollView) taskScrollView->SetEnabled(true);
        break;
    case GameEventId::GET_TASK_REWARD:
        RefreshProgress();
        // The pointer form of any_cast gives null for another type, so an event without an int
        // keeps the earlier id. FlyScoreIcons() needs the id later, when GET_TASK_REWARD_END
        // arrives.
        if (const int* task = std::any_cast<int>(&arg)) lastClaimedTaskId = *task;
        CheckAllDoneTip();
        // Added tasks appear as rows once the daily box is claimed. Until then the list carries
        // the tip with the number of claims still needed.
        if (Tasks()->IsDailyBoxClaimed() && Tasks()->HasAddedTasks()) BuildAddedItems();
        BuildTaskItems(Tasks()->HasAddedTasks() && !Tasks()->IsDailyBoxClaimed());
        RefreshBoxMark();
        break;
    case GameEventId::GET_TASK_REWARD_END:
        if (weekPanelShown) FlyScoreIcons();
        break;
    case GameEventId::GET_DAY_TASK_BOX_REWARD:
        if (!Tasks()->HasAddedTasks()) CheckAllDoneTip();
        BuildAddedItems();
        RefreshDayTimer();
        // No remaining-claims tip here, as the box has just been claimed.
        BuildTaskItems(false);
        break;
    case GameEventId::GET_WEEK_TASK_SCORE_REWARD:
        RefreshWeekRows();
        break;
    case GameEventId::GET_DAY_TASK_BOX_REWARD_END:
        // The box changes to its claimed look at the end of the reward, not at the moment of the
        // claim.
        SetShown(dailyBoxRootObj, false);
        SetShown(dailyGetObj, true);
        if (getDailyBoxAni) {
            // Switching off first makes the activation take effect again; setting an already
            // active object active would not restart it.
            getDailyBoxAni->SetActive(false);
            getDailyBoxAni->SetActive(true);
        }
        break;
    default:
        break;
    }
}

void TaskMainUI::Update() {
    timerAccumulator += engine::Time::deltaTime();
    if (timerAccumulator < 1.0f) return;
    RefreshDayTimer();
    RefreshWeekTimer();
    // The accumulator returns to zero and drops the excess, so refreshes are at least one second
    // apart. A frame ending at 1.3 seconds doesn't shorten the next wait.
    timerAccumulator = 0.0f;
}

// The rows came from ResourceMgr and go back through its tracked destroy call. The pointers are
// cleared afterwards so that nothing reaches a destroyed row.
void TaskMainUI::OnUIDestroy() {
    UIObject::OnUIDestroy();
    DestroyRow(remainTip);
    for (auto& [threshold, row] : weekItems) DestroyRow(row);
    for (TaskItemUI* row : taskItems) DestroyRow(row);
    for (AddedTaskItemUI* row : addedItems) DestroyRow(row);
    DestroyRow(allDoneTip);
    remainTip = allDoneTip = nullptr;
    weekItems.clear();
    taskItems.clear();
    addedItems.clear();
}

void TaskMainUI::OnDailyBoxBtnClick() {
    if (!Tasks()) return;
    // With too few claims the button explains the box instead of claiming it: 3 claimed of 5
    // required opens the tip.
    if (Tasks()->GetClaimedTaskCount() < Tasks()->GetRequiredTaskCount()) {
        OnBoxPromotBtnClick();
        return;
    }
    // The box row is read and reported before the claim, so the report describes the box as it
    // stood at the click.
    const DayTaskReward_TableItem* box = DailyBoxRow();
    AnalyticsReports* analytics = AnalyticsReports::Get();
    if (box && analytics) analytics->ReportTaskReward(3, 0, 0, 0, box->id, box->rewardType, box->rewardValue);
    Tasks()->ClaimDailyBox();
}

void TaskMainUI::OnBoxPromotBtnClick() {
    const DayTaskReward_TableItem* box = DailyBoxRow();
    UIMgr* ui = UIMgr::Instance();
    if (!box || !ui) return;
    auto* tip = dynamic_cast<RewardBoxTipUI*>(ui->Open("RewardBoxTipUI", box->rewardValue));
    if (tip && dailyBoxProBtnObj) tip->SetTipPos(dailyBoxProBtnObj->transform()->position(), true);
}

void TaskMainUI::CheckAllDoneTip() {
    // The existing pointer guards against a second tip, since several events lead here during one
    // visit.
    if (!Tasks()->IsDailyBoxDone() || allDoneTip) return;
    allDoneTip = AddRow<AddedTaskItemTipUI>("UI/AddedTaskItemTipUI");
    if (allDoneTip) allDoneTip->Init(0, true);
}

// Returns null when the list root is missing, the template can't be created or it lacks the
// component, so callers test the result before Init().
template <class Row>
Row* TaskMainUI::AddRow(const char* path) {
    engine::GameObject* object = taskRoot ? ResourceMgr::InstantiateShared(path, taskRoot.get()) : nullptr;
    return object ? object->GetComponent<Row>() : nullptr;
}

void TaskMainUI::DestroyRow(engine::MonoBehaviour* row) {
    if (row) ResourceMgr::DestroyTracked(row->gameObject());
}

// Rebuilds the list from scratch. Claimable tasks come first, then ongoing ones, then the optional
// tip, and claimed tasks last, so the tip separates open work from finished work.
void TaskMainUI::BuildTaskItems(bool withRemainTip) {
    for (TaskItemUI* row : taskItems) DestroyRow(row);
    taskItems.clear();
    DestroyRow(remainTip);
    remainTip = nullptr;
    // Sorts the tasks into their lists anew; without it a task just claimed would still be drawn
    // in its old group.
    Tasks()->RebuildTaskLists();
    const auto addRows = [this](const std::vector<TaskRecord*>& records) {
        for (const TaskRecord* record : records)
            if (auto* row = AddRow<TaskItemUI>("UI/TaskItemUI")) {
                row->Init(*record);
                taskItems.push_back(row);
            }
    };
    addRows(Tasks()->claimableTasks);
    addRows(Tasks()->ongoingTasks);
    // The tip is created inside the condition, so it exists just when asked for and Init() is
    // skipped if creation fails. With 5 required and 3 claimed it gets 2.
    if (withRemainTip && (remainTip = AddRow<AddedTaskItemTipUI>("UI/AddedTaskItemTipUI")))
        remainTip->Init(Tasks()->GetRequiredTaskCount() - Tasks()->GetClaimedTaskCount(), false);
    addRows(Tasks()->claimedTasks);
}

void TaskMainUI::BuildAddedItems() {
    for (AddedTaskItemUI* row : addedItems) DestroyRow(row);
    addedItems.clear();
    // Both ids are taken once from the manager and handed to all the rows, so that the rows agree
    // on which task comes first.
    const int firstClaimable = Tasks()->GetFirstClaimableAddedTaskId();
    const int firstUnclaimed = Tasks()->GetFirstUnclaimedAddedTaskId();
    std::vector<TaskRecord*> finished, ongoing, claimed;
    for (TaskRecord* record : Tasks()->GetAddedTaskList()) {
        // Claimed is tested before done, so a claimed task can't land among the finished ones.
        // Within a group the manager's order is kept.
        if (Tasks()->IsTaskRewardClaimed(record->taskID))
            claimed.push_back(record);
        else if (Tasks()->IsTaskDone(record->taskID))
            finished.push_back(record);
        else
            ongoing.push_back(record);
    }
    for (const auto* group : {&finished, &ongoing, &claimed})
        for (const TaskRecord* record : *group)
            if (auto* row = AddRow<AddedTaskItemUI>("UI/AddedTaskItemUI")) {
                row->Init(*record, firstClaimable, firstUnclaimed);
                addedItems.push_back(row);
            }
}

// Returns copies in the order of the week table, and that order defines the row indexes used by
// the callers. Empty without week data.
std::vector<WeekTaskEntry> TaskMainUI::WeekEntries() const {
    std::vector<WeekTaskEntry> entries;
    if (Tasks() && Tasks()->weekTaskData)
        for (const auto& [threshold, entry] : Tasks()->weekTaskData->weekTaskDic) entries.push_back(*entry);
    return entries;
}

void TaskMainUI::BuildWeekItems() {
    if (!weekPanelShown || !Tasks()->weekTaskData || !weekRootParent) return;
    const int total = Tasks()->weekTaskData->weekTaskTotalScore;
    // The starting point for the flying icons, which count up from the score last shown.
    Tasks()->lastShownWeekScore = total;
    const std::vector<WeekTaskEntry> entries = WeekEntries();
    const int current = WeekTaskItem::CurrentIndex(total, entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        engine::GameObject* object = ResourceMgr::InstantiateShared("UI/WeekTaskItem", weekRootParent.get());
        auto* row = object ? object->GetComponent<WeekTaskItem>() : nullptr;
        if (!row) continue;
        row->LoadWeekTaskItemInfo(entries[i], static_cast<int>(i), current, entries);
        // Rows are kept by score threshold, so later refreshes find them even if creating one of
        // them failed and the indexes no longer line up.
        weekItems.try_emplace(entries[i].weekTaskScore, row);
        // The total score, the countdown and the icon target belong to the first row; the others
        // leave these references alone.
        if (i != 0) continue;
        weekScoreText = row->scoreText;
        weekLeftTimeText = row->leftTimeText;
        scoreImg = row->transform()->Find("ScoreRoot/ScoreImg");
    }
}

// Reloads the existing rows in place instead of creating them again, so the references taken from
// the first row stay valid.
void TaskMainUI::RefreshWeekRows() {
    const std::vector<WeekTaskEntry> entries = WeekEntries();
    const int current = WeekTaskItem::CurrentIndex(Tasks()->weekTaskData->weekTaskTotalScore, entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto found = weekItems.find(entries[i].weekTaskScore);
        if (found != weekItems.end())
            found->second->LoadWeekTaskItemInfo(entries[i], static_cast<int>(i), current, entries);
    }
}

void TaskMainUI::RefreshProgress() {
    const int claimed = Tasks()->GetClaimedTaskCount();
    const int required = Tasks()->GetRequiredTaskCount();
    if (taskProgressTxt) taskProgressTxt->SetText(std::to_string(claimed) + "/" + std::to_string(required));
    // Guards the division; with 2 of 5 claimed the bar fills to 0.4.
    if (taskProgressImg && required > 0)
        taskProgressImg->SetFillAmount(static_cast<float>(claimed) / static_cast<float>(required));
}

void TaskMainUI::RefreshDailyBox() {
    engine::Debug::Log("dailyBoxRewardId = " + std::to_string(Tasks()->GetDailyBoxId()));
    if (const DayTaskReward_TableItem* box = DailyBoxRow()) {
        const auto type = static_cast<ItemType>(box->rewardType);
        if (taskRewardImg) taskRewardImg->sprite = IconAtlas::Icon(PlayerMgr::GetItemIconName(type));
        // A treasure box shows the info button in place of a count, as its value is what the tip
        // window is opened with.
        const bool treasure = type == ItemType::TREASURE_BOX;
        SetShown(dailyBoxRewardCountObj, !treasure);
        SetShown(dailyBoxProBtnObj, treasure);
        if (!treasure && taskRewardCountTxt) taskRewardCountTxt->SetText(std::to_string(box->rewardValue));
    }
    SetShown(dailyBoxRootObj, !Tasks()->IsDailyBoxClaimed());
    SetShown(dailyGetObj, Tasks()->IsDailyBoxClaimed());
    RefreshBoxMark();
}

// The animation is switched on here but not off; it sits under the box root and disappears with
// it. The red point follows the state both ways.
void TaskMainUI::RefreshBoxMark() {
    const bool claimable = Tasks()->CanClaimDailyBox() && dailyBoxAni;
    if (claimable) dailyBoxAni->SetActive(true);
    SetShown(dailyRedPointObj, claimable);
}

void TaskMainUI::RefreshDayTimer() {
    if (ServerTimeMgr* server = ServerTimeMgr::Instance(); server && taskRefreshTimeTxt)
        taskRefreshTimeTxt->SetText(TimeUntil(server->GetNextDayRefresh()));
}

void TaskMainUI::RefreshWeekTimer() {
    if (ServerTimeMgr* server = ServerTimeMgr::Instance(); server && weekLeftTimeText)
        weekLeftTimeText->SetText(TimeUntil(server->GetNextWeekRefresh()));
}

void TaskMainUI::CheckGuide() {
    PlayerMgr* player = PlayerMgr::Instance();
    if (!player || player->IsGuideFinished(kTaskGuide) || !player->IsModuleOpen(ModuleId::Task)) return;
    // Scrolling is locked so the list can't move under the guide; the GUIDE_END event unlocks it.
    if (taskScrollView) taskScrollView->SetEnabled(false);
    if (GuideMgr* guide = GuideMgr::Instance()) guide->ShowGuide(kTaskGuide);
}

void TaskMainUI::FlyScoreIcons() {
    const int add = TaskMgr::TaskScore(lastClaimedTaskId);
    if (!scoreImg || !RewardRootTrans) return;
    // The icons start 0.1 seconds apart, from 0 to 0.4, under different names. The score is
    // captured by value, so another claim made meanwhile doesn't change what these icons add.
    for (int i = 0; i < kFlyingIcons; ++i)
        Invoke("FlyScoreIcon" + std::to_string(i), 0.1f * static_cast<float>(i), [this, add] {
            engine::GameObject* object = ResourceMgr::InstantiateShared("UI/CostItemUI", RewardRootTrans.get());
            auto* icon = object ? object->GetComponent<CostItemUI>() : nullptr;
            // Checked again because the call is delayed and the target may be gone by then.
            if (!icon || !scoreImg) return;
            const engine::Vector3 offset(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0.0f);
            icon->Init(ItemType::WEEK_TASK_EXP, RewardRootTrans->position() + offset, scoreImg.get(),
                       [this, add] { OnScoreIconArrived(add); });
        });
}

void TaskMainUI::OnScoreIconArrived(int add) {
    // Each icon adds its share: from 40 with a score of 10, the five arrivals show 42, 44, 46, 48
    // and 50.
    const int shown = Tasks()->lastShownWeekScore + add / kFlyingIcons;
    if (weekScoreText) weekScoreText->SetText(std::to_string(shown));
    const std::vector<WeekTaskEntry> entries = WeekEntries();
    const int current = WeekTaskItem::CurrentIndex(shown, entries);
    // An index equal to the number of entries means there is no row left to animate, and the
    // lookup below would read past the end.
    if (current < static_cast<int>(entries.size())) {
        const auto found = weekItems.find(entries[static_cast<std::size_t>(current)].weekTaskScore);
        if (found != weekItems.end()) {
            WeekTaskItem* row = found->second;
            row->PlayProgressAni(row->FillFor(shown), [row] { row->RefrehWeekTaskCanGetImg(); });
        }
    }
    // Stored for the next icon, which continues from this value.
    Tasks()->lastShownWeekScore = shown;
}

} // namespace Game::UI

namespace Game::UI {

namespace {

engine::GameObject* Group(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                          engine::Vector2 size) {
    return WindowBuilder::Rect(name, parent, position, size)->gameObject();
}

} // namespace

// Builds the window tree and binds its parts to the component. Parents are made before their
// children, since the helpers take the parent's transform.
void TaskMainUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<TaskMainUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1000, 1700}, engine::Color(0.95f, 0.93f, 0.88f, 1))
            ->transform();
    WindowBuilder::Label("Title", panel, {0, 790}, {700, 90}, 60, "Tasks");
    WindowBuilder::TextButton("CloseButton", panel, {440, 790}, {100, 100}, "X");
    BuildWeekPanel(*window, panel);
    engine::Transform* background = Group("TaskBg", panel, {0, -100}, {1000, 1400})->transform();
    window->taskBgRoot = background;
    BuildDailyBox(*window, background);
    BuildTaskList(*window, background);
    window->RewardRootTrans = Group("RewardRoot", panel, {0, -600}, {10, 10})->transform();
}

void TaskMainUI::BuildWeekPanel(TaskMainUI& window, engine::Transform* panel) {
    engine::GameObject* week = Group("WeekTaskRoot", panel, {0, 620}, {1000, 260});
    // The whole week panel hangs under this object, so OnCreate() can hide it with one call.
    window.weekTaskRoot = week;
    engine::GameObject* rows = Group("WeekRoot", week->transform(), {120, 0}, {760, 240});
    auto* layout = rows->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->spacing = 10.0f;
    window.weekRootParent = rows->transform();
}

void TaskMainUI::BuildDailyBox(TaskMainUI& window, engine::Transform* background) {
    auto* bar =
        WindowBuilder::Panel("TaskProgress", background, {-120, 600}, {640, 40}, engine::Color(0.3f, 0.8f, 0.4f, 1));
    bar->type = engine::ui::ImageType::Filled;
    bar->fillMethod = engine::ui::FillMethod::Horizontal;
    window.taskProgressImg = bar;
    window.taskProgressTxt = WindowBuilder::Label("TaskProgressText", bar->transform(), {0, 0}, {640, 40}, 30);
    window.taskRefreshTimeTxt = WindowBuilder::Label("RefreshTime", background, {-120, 650}, {640, 50}, 30);
    // "DailyBox", "BoxButton" and "InfoButton" are parts of the paths used in Awake(); a renamed
    // object leaves its button without a handler.
    engine::Transform* box = Group("DailyBox", background, {360, 620}, {200, 200})->transform();
    window.dailyBoxRootObj = Group("BoxRoot", box, {0, 0}, {200, 200});
    window.dailyGetObj =
        WindowBuilder::Panel("BoxGot", box, {0, 0}, {160, 160}, engine::Color(0.6f, 0.6f, 0.6f, 1))->gameObject();
    window.dailyBoxAni = Group("BoxAni", window.dailyBoxRootObj->transform(), {0, 0}, {200, 200});
    window.getDailyBoxAni = Group("GetBoxAni", box, {0, 0}, {200, 200});
    auto* button = WindowBuilder::TextButton("BoxButton", box, {0, 0}, {180, 180}, "");
    window.taskRewardImg =
        WindowBuilder::Panel("RewardImg", button->transform(), {0, 10}, {110, 110}, engine::Color::white());
    // The icon lies on top of the box button and lets clicks pass to it.
    window.taskRewardImg->raycastTarget = false;
    window.taskRewardCountTxt = WindowBuilder::Label("RewardCount", button->transform(), {0, -65}, {160, 40}, 30);
    // The count label doubles as the object that RefreshDailyBox() hides for treasure boxes.
    window.dailyBoxRewardCountObj = window.taskRewardCountTxt->gameObject();
    window.dailyBoxProBtnObj =
        WindowBuilder::TextButton("InfoButton", button->transform(), {70, -65}, {50, 50}, "i")->gameObject();
    window.dailyRedPointObj =
        WindowBuilder::Panel("RedPoint", box, {80, 80}, {36, 36}, engine::Color(1, 0.2f, 0.2f, 1))->gameObject();
}

void TaskMainUI::BuildTaskList(TaskMainUI& window, engine::Transform* background) {
    engine::GameObject* view = Group("TaskScrollView", background, {0, -90}, {940, 1300});
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    engine::GameObject* content = Group("TaskRoot", view->transform(), {0, 0}, {940, 1300});
    auto* rect = content->GetComponent<engine::RectTransform>();
    // Pivot and anchors at the top centre keep the content measured from the upper edge of the
    // view, so the list begins at its first row.
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    auto* column = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = 16.0f;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    column->childAlignment = engine::ui::TextAnchor::UpperCenter;
    scroll->content = rect;
    window.taskScrollView = scroll;
    // New task rows are created under this transform, where the vertical layout group stacks them.
    window.taskRoot = content->transform();
}

} // namespace Game::UI
