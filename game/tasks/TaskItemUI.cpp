/*
 * Shows one task as a row with three overlapping faces, one per state, and handles its claim and
 * info buttons. Init() calls Fill(), which writes the same task data into all the faces, and then
 * ShowOnly() leaves the face of the current state visible. The clicks work on the copy of the task
 * kept by Fill(). BuildRow() creates the parts and binds them to the row's references, which the
 * other methods check before use.
 */
#include "game/tasks/TaskItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/TaskMgr.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/RewardBoxTipUI.h"

namespace Game {

namespace {

using UI::WindowBuilder;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace

// The claim button sits on the finished face itself, so it can be clicked just while that face is
// shown.
void TaskItemUI::Awake() {
    if (!finishTaskRoot) return;
    if (auto* claim = finishTaskRoot->GetComponent<engine::ui::Button>())
        claim->onClick.AddListener([this] { OnGetTaskRewardBtnClick(); });
    if (!infoBtnObj) return;
    if (auto* info = infoBtnObj->GetComponent<engine::ui::Button>())
        info->onClick.AddListener([this] { OnInfoBtnClick(); });
}

void TaskItemUI::Init(const TaskRecord& task) {
    TaskMgr* tasks = TaskMgr::Instance();
    if (!tasks || !Fill(task, tasks->IsWeekPanelShown(), true)) return;
    // The claimed state is tested first because a claimed task may still count as done; the other
    // order would offer the claim button again.
    if (tasks->IsTaskRewardClaimed(task.taskID))
        ShowOnly(getRewardTaskRoot);
    else
        ShowOnly(tasks->IsTaskDone(task.taskID) ? finishTaskRoot : inTaskRoot);
}

// The table row and the manager are checked before anything is changed, so a false result leaves
// the previous task on show.
bool TaskItemUI::Fill(const TaskRecord& task, bool week, bool withMinutes) {
    TableMgr* tables = TableMgr::Instance();
    const TaskRandom_TableItem* row = tables ? tables->taskRandomTable.GetItemByID(task.taskID) : nullptr;
    TaskMgr* tasks = TaskMgr::Instance();
    if (!row || !tasks) return false;
    // A copy, so the click handlers don't depend on the caller's task staying alive.
    record = task;
    weekFlag = week;
    allReached = tasks->AllWeekScoreRewardsReached();
    const std::string description = tasks->GetTaskDescription(task.taskID);
    for (const auto* text : {&taskTxt, &finishTaskTxt, &getTaskTxt}) SetText(*text, description);
    SetText(progressTxt, std::to_string(task.curValue) + "/" + std::to_string(task.conditionValue));
    // The check avoids a division by zero; with a target of 0 the bar keeps its former fill. A
    // task at 3 of 4 fills it to 0.75.
    if (progressImg && task.conditionValue > 0)
        progressImg->SetFillAmount(static_cast<float>(task.curValue) / static_cast<float>(task.conditionValue));
    const auto type = static_cast<ItemType>(task.rewardType);
    // For a treasure box the reward value is what the tip window is opened with, not an amount.
    // The count is therefore hidden and the info button takes its place.
    const bool box = type == ItemType::TREASURE_BOX;
    std::string count = std::to_string(task.rewardValue);
    // The unit is appended to the number, so a value of 30 reads as 30 followed by the localized
    // minutes text.
    if (withMinutes && type == ItemType::UNLIMIT_POWER) count += LocalizationMgr::GetText("time_unit_min");
    for (const auto* text : {&RewardCountText, &finishRewardCountText, &getRewardCountText}) {
        SetText(*text, count);
        if (*text) (*text)->gameObject()->SetActive(!box);
    }
    SetShown(infoBtnObj, box);
    for (const auto* image : {&RewardImg, &finishRewardImg, &getRewardImg})
        if (*image) (*image)->sprite = UI::IconAtlas::Icon(PlayerMgr::GetItemIconName(type));
    // The score tag needs the week flag, a score above zero and at least one week reward still to
    // reach; otherwise it is hidden on all three faces.
    const bool scoreShown = weekFlag && !allReached && row->score > 0;
    for (const auto* tag : {&inTaskScoreObj, &finishTaskScoreObj, &getTaskScoreObj}) SetShown(*tag, scoreShown);
    for (const auto* text : {&inTaskScoreText, &finishTaskScoreText, &getTaskScoreText})
        SetText(*text, "+" + std::to_string(row->score));
    return true;
}

// Faces are compared by object pointer, so the argument must be one of the three roots. Any other
// object hides them all.
void TaskItemUI::ShowOnly(const engine::Ref<engine::GameObject>& root) {
    for (const auto* state : {&inTaskRoot, &finishTaskRoot, &getRewardTaskRoot})
        SetShown(*state, state->get() == root.get());
}

void TaskItemUI::OnGetTaskRewardBtnClick() {
    TaskMgr* tasks = TaskMgr::Instance();
    if (!tasks) return;
    tasks->ClaimTaskReward(record.taskID);
    // The index is looked up after the claim call, so it reflects whatever the claim changed.
    const int index = tasks->GetTaskIndex(record.taskID, false);
    ReportClaim(1, index, index);
}

void TaskItemUI::ReportClaim(int state, int count, int total) const {
    AnalyticsReports* analytics = AnalyticsReports::Get();
    if (analytics)
        analytics->ReportTaskReward(1, state, count, total, record.taskID, record.rewardType, record.rewardValue);
}

void TaskItemUI::OnInfoBtnClick() {
    UIMgr* ui = UIMgr::Instance();
    // The cast gives null when the window did not open or has another type; the tip is then left
    // unplaced.
    auto* tip = ui ? dynamic_cast<UI::RewardBoxTipUI*>(ui->Open("RewardBoxTipUI", record.rewardValue)) : nullptr;
    if (tip && infoBtnObj) tip->SetTipPos(infoBtnObj->transform()->position(), false);
}

// BuildRow() takes the component from outside, so a derived row can add its own type and reuse the
// same parts.
void TaskItemUI::BuildTemplate(engine::GameObject& root) { BuildRow(root, *root.AddComponent<TaskItemUI>()); }

void TaskItemUI::BuildRow(engine::GameObject& root, TaskItemUI& row) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({900, 170});
    root.layer = 5;
    root.AddComponent<engine::ui::Image>()->color = engine::Color(1, 1, 1, 0.9f);
    // Holds the addresses of the row's references for one face, so a single loop can build the
    // three faces and bind their parts.
    struct State {
        const char* name;
        engine::Ref<engine::GameObject>* root;
        engine::Ref<engine::ui::Text>* text;
        engine::Ref<engine::ui::Image>* icon;
        engine::Ref<engine::ui::Text>* count;
        engine::Ref<engine::GameObject>* scoreTag;
        engine::Ref<engine::ui::Text>* score;
    };
    const State states[] = {
        {"InTaskRoot", &row.inTaskRoot, &row.taskTxt, &row.RewardImg, &row.RewardCountText, &row.inTaskScoreObj,
         &row.inTaskScoreText},
        {"FinishTaskRoot", &row.finishTaskRoot, &row.finishTaskTxt, &row.finishRewardImg, &row.finishRewardCountText,
         &row.finishTaskScoreObj, &row.finishTaskScoreText},
        {"GetRewardTaskRoot", &row.getRewardTaskRoot, &row.getTaskTxt, &row.getRewardImg, &row.getRewardCountText,
         &row.getTaskScoreObj, &row.getTaskScoreText},
    };
    // The score tag must be bound before the score label is made, since the label takes the tag as
    // its parent.
    for (const State& state : states) {
        auto* face = WindowBuilder::Panel(state.name, root.transform(), {0, 0}, {900, 170}, engine::Color(1, 1, 1, 0));
        engine::Transform* at = face->transform();
        *state.root = face->gameObject();
        *state.text = WindowBuilder::Label("TaskText", at, {-140, 30}, {560, 60}, 36);
        *state.icon = WindowBuilder::Panel("RewardImg", at, {300, 10}, {90, 90}, engine::Color::white());
        *state.count = WindowBuilder::Label("RewardCount", at, {300, -55}, {140, 40}, 30);
        *state.scoreTag =
            WindowBuilder::Panel("ScoreTag", at, {390, 50}, {80, 44}, engine::Color(0.4f, 0.7f, 1, 1))->gameObject();
        *state.score = WindowBuilder::Label("ScoreText", (*state.scoreTag)->transform(), {0, 0}, {80, 44}, 26);
    }
    // Awake() looks for this button on the finished face; without it the reward can't be claimed
    // from the row.
    row.finishTaskRoot->AddComponent<engine::ui::Button>();
    row.getRewardTaskRoot->GetComponent<engine::ui::Image>()->color = engine::Color(0.85f, 0.85f, 0.85f, 1);
    // The bar hangs under the root and not under a face, so ShowOnly() doesn't hide it and it
    // stays visible in all three states. Its image takes no raycasts, which keeps it from blocking
    // the claim face below.
    auto* bar =
        WindowBuilder::Panel("Progress", root.transform(), {-140, -40}, {560, 30}, engine::Color(0.3f, 0.8f, 0.4f, 1));
    bar->type = engine::ui::ImageType::Filled;
    bar->fillMethod = engine::ui::FillMethod::Horizontal;
    bar->raycastTarget = false;
    row.progressImg = bar;
    row.progressTxt = WindowBuilder::Label("ProgressText", bar->transform(), {0, 0}, {560, 30}, 24);
    row.infoBtnObj = WindowBuilder::TextButton("InfoBtn", root.transform(), {360, -50}, {50, 50}, "i")->gameObject();
}

} // namespace Game
