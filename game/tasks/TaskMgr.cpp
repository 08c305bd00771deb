#include "game/tasks/TaskMgr.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/core/BoxOpening.h"
#include "game/core/CallLog.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/UIMgr.h"
#include "game/net/EntranceClocks.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerEvents.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/HomeArrivalGuide.h"
#include "game/tasks/TaskNoticeUI.h"
#include "game/ui/PlayerGetRewardUI.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr int kLastFixedTaskLevel = 10;
constexpr const char* kTaskWindow = "TaskMainUI";

TableMgr* Tables() { return TableMgr::Instance(); }

void Broadcast(GameEventId id, const std::any& arg = {}) {
    if (UIMgr* ui = UIMgr::Instance()) ui->SendEvent(id, arg);
}

bool RoundsToTens(int type) {
    const auto kind = static_cast<TaskEventType>(type);
    return kind == TaskEventType::Finish_PCS || kind == TaskEventType::Cost_Power ||
           kind == TaskEventType::Collect_Like;
}

} // namespace

TaskMgr::TaskMgr() {
    PlayerEvents::TaskProgress.Add(this, &TaskMgr::OnTaskProgress);
    PlayerEvents::PartFinished.Add(this, &TaskMgr::OnPartFinished);
    PlayerEvents::ModelCompleted.Add(this, &TaskMgr::AddCompletedModel);
    PlayerEvents::ModuleOpened.Add(this, &TaskMgr::OnModuleOpened);
}

TaskMgr::~TaskMgr() {
    PlayerEvents::TaskProgress.Remove(this, &TaskMgr::OnTaskProgress);
    PlayerEvents::PartFinished.Remove(this, &TaskMgr::OnPartFinished);
    PlayerEvents::ModelCompleted.Remove(this, &TaskMgr::AddCompletedModel);
    PlayerEvents::ModuleOpened.Remove(this, &TaskMgr::OnModuleOpened);
    if (ServerTimeMgr* server = ServerTimeMgr::Instance()) server->RemoveRefreshListener(this, &TaskMgr::OnRefresh);
}

void TaskMgr::RegisterScreenEntries() {
    HomeArrivalGuide::Register();
    MainScreenEntry entry;
    entry.name = "TaskBtn";
    entry.slot = 0;
    entry.type = EntranceType::Task;
    entry.icon = "ui_WeeklyEXP";
    entry.label = "Tasks";
    entry.tips = {RedTipType::TaskFinish};
    entry.countdown = true;
    entry.clickType = 3;
    entry.window = kTaskWindow;
    entry.shownWhen = [] {
        return std::optional<bool>(PlayerAccess::Player() && PlayerAccess::Player()->IsModuleOpen(ModuleId::Task));
    };
    entry.timeLeft = EntranceClocks::NextDay();
    MainScreenEntries::Add(std::move(entry));
    MainScreenEntries::SetRedDotCount(RedTipType::TaskFinish,
                                      [] { return Instance() && Instance()->HasAnythingToClaim() ? 1 : 0; });
}

void TaskMgr::Init() {
    CallLog::Record("TaskMgr.Init");
    RegisterScreenEntries();
    if (PlayerData* data = PlayerAccess::Data()) {
        taskData = &data->taskData;
        weekTaskData = &data->weekTaskData;
    }
    if (ServerTimeMgr* server = ServerTimeMgr::Instance()) {
        server->RemoveRefreshListener(this, &TaskMgr::OnRefresh);
        server->AddRefreshListener(this, &TaskMgr::OnRefresh);
    }
}

void TaskMgr::OnModuleOpened(ModuleId id) {
    if (id == ModuleId::Task)
        RefreshDailyTasks();
    else if (id == ModuleId::WeekTask)
        RefreshWeekTasks(PlayerMgr::Now());
}

void TaskMgr::OnRefresh(RefreshPeriod period) {
    if (period == RefreshPeriod::OneDay) RefreshDailyTasks();
    if (period == RefreshPeriod::OneWeek) RefreshWeekTasks();
}

void TaskMgr::OnTaskEvent(TaskEventType type, int amount, int parameter) {
    CallLog::Record("TaskMgr.OnTaskEvent(" + std::to_string(static_cast<int>(type)) + "," + std::to_string(amount) +
                    "," + std::to_string(parameter) + ")");
    if (!taskData) return;
    for (auto& [id, record] : taskData->taskDic) {
        if (record->isFinish || record->taskType != static_cast<int>(type) || record->taskParam != parameter) continue;
        record->curValue += amount;
        CheckTaskDone(*record);
    }
}

void TaskMgr::AddPartCount(int amount) {
    CallLog::Record("TaskMgr.AddPartCount(" + std::to_string(amount) + ")");
    if (!taskData) return;
    taskData->partCount += amount;
    MarkTasks();
}

void TaskMgr::AddCompletedModel(int modelId) {
    CallLog::Record("TaskMgr.AddCompletedModel(" + std::to_string(modelId) + ")");
    if (!taskData) return;
    taskData->completeModels.push_back(modelId);
    MarkTasks();
}

void TaskMgr::AddWeekScore(int amount) {
    if (!weekTaskData) return;
    weekTaskData->weekTaskTotalScore += amount;
    MarkWeekTasks();
}

void TaskMgr::RefreshDailyTasks() {
    CallLog::Record("TaskMgr.RefreshDailyTasks");
    if (!taskData || !PlayerAccess::Player() || !PlayerAccess::Player()->IsModuleOpen(ModuleId::Task)) return;
    const int previousParts = taskData->partCount;
    taskData->Reset();
    CreateDailyTasks(previousParts);
    engine::Debug::Log("刷新任务数据");
    UIMgr* ui = UIMgr::Instance();
    if (ui && ui->FindEntry(kTaskWindow)) {
        ui->Close(kTaskWindow);
        ui->Open(kTaskWindow);
    }
}

void TaskMgr::RefreshWeekTasks(std::optional<engine::DateTime> start) {
    CallLog::Record("TaskMgr.RefreshWeekTasks");
    if (!weekTaskData || !IsWeekTaskOpen()) return;
    weekTaskData->Reset();
    if (start && weekTaskData->weekTaskOpenTime == engine::DateTime::MinValue) weekTaskData->weekTaskOpenTime = *start;
    CreateWeekRewards();
    engine::Debug::Log("刷新每周任务数据");
}

bool TaskMgr::HasAnythingToClaim() const {
    if (!taskData || taskData->taskDic.Empty()) return false;
    for (const auto& [id, record] : taskData->taskDic)
        if (record->isOpen && record->isFinish && !IsTaskRewardClaimed(id)) return true;
    return HasClaimableWeekReward() || CanClaimDailyBox();
}

void TaskMgr::CreateDailyTasks(int partCount) {
    const int level = PlayerAccess::Player() ? PlayerAccess::Player()->GetPlayerLevel() : 1;
    taskData->taskLevel = level;
    taskData->dailyBoxID = PickDailyBoxId();
    if (!Tables()) return;
    if (level <= kLastFixedTaskLevel) {
        for (int id : {1, 2, 4, 5, 6, 7}) CreateTask(Tables()->taskRandomTable.GetItemByID(id), level, false);
        return;
    }
    for (int id : {1, 2, 3}) CreateTask(Tables()->taskRandomTable.GetItemByID(id), level, false);
    CreateTasksFromSet(level, partCount);
}

void TaskMgr::CreateTasksFromSet(int level, int partCount) {
    for (TaskSet_TableItem* set : Tables()->taskSetTable.Items()) {
        if (set->part < partCount) continue;
        for (int group = 1; group <= set->randomCount + set->addedCount; ++group)
            CreateTask(Tables()->taskRandomTable.PickRandom(group), level, group > set->randomCount);
        return;
    }
}

bool TaskMgr::CreateTask(const TaskRandom_TableItem* row, int level, bool added) {
    if (!row) return false;
    auto record = std::make_unique<TaskRecord>();
    record->taskID = record->index = row->id;
    record->taskType = row->type;
    const int pairs = static_cast<int>(row->rewardArr.size()) / 2;
    if (pairs > 0) {
        const auto pair = static_cast<std::size_t>(engine::Random::Range(0, pairs)) * 2;
        record->rewardType = row->rewardArr[pair];
        record->rewardValue = ScaledReward(*row, record->rewardType, row->rewardArr[pair + 1], level);
    }
    record->conditionValue = TargetFor(*row, level);
    if (added)
        taskData->addedTasks.push_back(row->id);
    else
        record->isOpen = true;
    TaskRecord& stored = *record;
    taskData->taskDic.Set(row->id, std::move(record));
    engine::Debug::Log("CreateFixedTask " + std::to_string(row->id));
    CheckTaskDone(stored);
    MarkTasks();
    return true;
}

int TaskMgr::TargetFor(const TaskRandom_TableItem& row, int level) {
    if (row.conditionFixed != 0) return row.conditionValue;
    const float factor = std::min(1.0f + 0.03f * static_cast<float>(level / 5), 3.0f);
    int target = static_cast<int>(std::ceil(static_cast<float>(row.conditionValue) * factor));
    if (RoundsToTens(row.type) && target % 10 != 0) target = target / 10 * 10 + 10;
    return target;
}

int TaskMgr::ScaledReward(const TaskRandom_TableItem& row, int type, int value, int level) {
    const auto kind = static_cast<ItemType>(type);
    if (row.rewardFixed != 0 || (kind != ItemType::POWER && kind != ItemType::COIN)) return value;
    const float factor = std::max(1.0f - 0.01f * static_cast<float>(level / 10), 0.2f);
    return static_cast<int>(std::floor(factor * static_cast<float>(value)));
}

bool TaskMgr::CheckTaskDone(TaskRecord& record) {
    if (!IsTaskComplete(record.taskID)) return false;
    record.isFinish = true;
    if (UIMgr* ui = UIMgr::Instance())
        if (auto* notice = dynamic_cast<UI::TaskNoticeUI*>(ui->Open("TaskNoticeUI"))) notice->AddFinishTask(record);
    return true;
}

bool TaskMgr::ClaimTaskReward(int id) {
    TaskRecord* record = GetTask(id);
    if (!record || IsTaskRewardClaimed(id) || !IsTaskComplete(id)) return false;
    taskData->completeTasks.push_back(id);
    GrantReward(static_cast<ItemType>(record->rewardType), record->rewardValue, RewardSource::DayTask,
                [] { Broadcast(GameEventId::GET_TASK_REWARD_END); });
    if (IsAddedTask(id)) ActivateNextAddedTask();
    AddWeekScoreForTask(id);
    RebuildTaskLists();
    MarkTasks();
    Broadcast(GameEventId::GET_TASK_REWARD, id);
    return true;
}

void TaskMgr::ActivateNextAddedTask() {
    for (int id : taskData->addedTasks) {
        TaskRecord* record = GetTask(id);
        if (!record || record->isOpen) continue;
        record->isOpen = true;
        CheckTaskDone(*record);
        break;
    }
    MarkTasks();
}

void TaskMgr::ClaimDailyBox() {
    if (!taskData || taskData->isGetDailyBox || GetClaimedTaskCount() < GetRequiredTaskCount()) return;
    taskData->isGetDailyBox = true;
    GrantDailyBox(taskData->dailyBoxID);
    if (!taskData->addedTasks.empty()) ActivateNextAddedTask();
    MarkTasks();
    Broadcast(GameEventId::GET_DAY_TASK_BOX_REWARD);
}

void TaskMgr::GrantDailyBox(int boxId) {
    const DayTaskReward_TableItem* box = Tables() ? Tables()->dayTaskRewardTable.GetItemByID(boxId) : nullptr;
    if (!box) return;
    GrantReward(static_cast<ItemType>(box->rewardType), box->rewardValue, RewardSource::DayTask,
                [] { Broadcast(GameEventId::GET_DAY_TASK_BOX_REWARD_END); });
    taskData->isGetDailyBox = true;
    taskData->dailyBoxID = 0;
    MarkTasks();
}

void TaskMgr::GrantReward(ItemType type, int value, RewardSource source, std::function<void()> onShown) {
    if (PlayerAccess::Player()) PlayerAccess::Player()->AddReward(type, value, source, false);
    if (type == ItemType::TREASURE_BOX) {
        TreasureBox_TableItem* box = Tables() ? Tables()->treasureBoxTable.GetItemByID(value) : nullptr;
        if (BoxOpening* boxes = box ? BoxOpening::Get() : nullptr)
            boxes->GrantAndShow(box->GetBoxRandomReward(), std::move(onShown));
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    auto* popup =
        ui ? dynamic_cast<UI::PlayerGetRewardUI*>(ui->Open("PlayerGetRewardUI", std::vector<RewardItem>{{type, value}}))
           : nullptr;
    if (popup) popup->OnCloseAction = std::move(onShown);
}

void TaskMgr::AddWeekScoreForTask(int id) {
    if (!IsWeekTaskOpen() || AllWeekScoreRewardsReached()) return;
    weekTaskData->weekTaskTotalScore += TaskScore(id);
    MarkWeekTasks();
}

int TaskMgr::TaskScore(int id) {
    const TaskRandom_TableItem* row = Tables() ? Tables()->taskRandomTable.GetItemByID(id) : nullptr;
    return row ? row->score : 0;
}

void TaskMgr::CreateWeekRewards() {
    if (!Tables()) return;
    std::vector<WeekTaskReward_TableItem*> rewards = Tables()->weekTaskRewardTable.Items();
    for (const WeekTask_TableItem* week : Tables()->weekTaskTable.Items()) {
        std::vector<const WeekTaskReward_TableItem*> candidates;
        for (const WeekTaskReward_TableItem* reward : rewards)
            if (reward->scoreType == week->score) candidates.push_back(reward);
        if (candidates.empty() || weekTaskData->weekTaskDic.Find(week->score) != weekTaskData->weekTaskDic.end())
            continue;
        const auto* picked =
            candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        auto entry = std::make_unique<WeekTaskEntry>();
        entry->weekTaskID = picked->id;
        entry->weekTaskScore = week->score;
        entry->weekRewardType = picked->rewardType;
        entry->weekRewardValue = picked->rewardValue;
        weekTaskData->weekTaskDic.Set(week->score, std::move(entry));
    }
    MarkWeekTasks();
}

void TaskMgr::ClaimWeekScoreReward(int threshold) {
    if (!weekTaskData || !IsWeekTaskOpen()) return;
    const auto found = weekTaskData->weekTaskDic.Find(threshold);
    if (found == weekTaskData->weekTaskDic.end() || found->second->weekGetReward) return;
    WeekTaskEntry& entry = *found->second;
    GrantReward(static_cast<ItemType>(entry.weekRewardType), entry.weekRewardValue, RewardSource::WeekTask, nullptr);
    entry.weekGetReward = true;
    MarkWeekTasks();
    Broadcast(GameEventId::GET_WEEK_TASK_SCORE_REWARD);
}

void TaskMgr::RebuildTaskLists() {
    claimableTasks.clear();
    ongoingTasks.clear();
    claimedTasks.clear();
    if (!taskData) return;
    for (const auto& [id, record] : taskData->taskDic) {
        if (IsAddedTask(id)) continue;
        if (IsTaskRewardClaimed(id))
            claimedTasks.push_back(record.get());
        else if (IsTaskComplete(id))
            claimableTasks.push_back(record.get());
        else
            ongoingTasks.push_back(record.get());
    }
}

bool TaskMgr::IsTaskDone(int id) const {
    const TaskRecord* record = GetTask(id);
    return record && record->isFinish;
}

bool TaskMgr::IsTaskComplete(int id) const {
    const TaskRecord* record = GetTask(id);
    return record && record->isOpen && (record->isFinish || record->curValue >= record->conditionValue);
}

bool TaskMgr::IsTaskRewardClaimed(int id) const { return taskData && Contains(taskData->completeTasks, id); }

bool TaskMgr::IsAddedTask(int id) const { return taskData && Contains(taskData->addedTasks, id); }

bool TaskMgr::HasAddedTasks() const { return taskData && !taskData->addedTasks.empty(); }

TaskRecord* TaskMgr::GetTask(int id) const {
    if (!taskData) return nullptr;
    const auto found = taskData->taskDic.Find(id);
    return found == taskData->taskDic.end() ? nullptr : found->second.get();
}

int TaskMgr::CountTasksOfType(int type) const {
    if (!taskData) return 0;
    return static_cast<int>(std::count_if(taskData->taskDic.begin(), taskData->taskDic.end(),
                                          [type](const auto& entry) { return entry.second->taskType == type; }));
}

std::string TaskMgr::GetTaskDescription(int id) const {
    const TaskRecord* record = GetTask(id);
    const TaskDesc_TableItem* row =
        record && Tables() ? Tables()->taskDescTable.GetItemByID(record->taskType) : nullptr;
    return row ? LocalizationMgr::GetTextFormat(row->tid_desc, record->conditionValue) : std::string();
}

int TaskMgr::GetClaimedTaskCount() const { return taskData ? static_cast<int>(taskData->completeTasks.size()) : 0; }

int TaskMgr::GetRequiredTaskCount() const {
    if (!taskData) return 0;
    return static_cast<int>(taskData->taskDic.Count()) - static_cast<int>(taskData->addedTasks.size());
}

int TaskMgr::GetDailyBoxId() const { return taskData ? taskData->dailyBoxID : 0; }

bool TaskMgr::IsDailyBoxClaimed() const { return taskData && taskData->isGetDailyBox; }

bool TaskMgr::CanClaimDailyBox() const {
    return taskData && GetClaimedTaskCount() >= GetRequiredTaskCount() && !taskData->isGetDailyBox;
}

bool TaskMgr::IsDailyBoxDone() const {
    return taskData && GetClaimedTaskCount() >= GetRequiredTaskCount() && taskData->isGetDailyBox;
}

bool TaskMgr::IsWeekTaskOpen() const {
    return PlayerAccess::Player() && PlayerAccess::Player()->IsModuleOpen(ModuleId::WeekTask);
}

bool TaskMgr::IsWeekPanelShown() const {
    if (!weekTaskData || !IsWeekTaskOpen() || weekTaskData->weekTaskOpenTime == engine::DateTime::MinValue)
        return false;
    const engine::DateTime now = PlayerMgr::Now();
    return GameUtils::ToUnixSeconds(weekTaskData->weekTaskOpenTime) / 86400 != GameUtils::ToUnixSeconds(now) / 86400;
}

bool TaskMgr::HasClaimableWeekReward() const {
    if (!weekTaskData) return false;
    for (const auto& [score, entry] : weekTaskData->weekTaskDic)
        if (entry->weekTaskScore <= weekTaskData->weekTaskTotalScore && !entry->weekGetReward) return true;
    return false;
}

bool TaskMgr::AllWeekScoreRewardsReached() const {
    if (!weekTaskData) return true;
    for (const auto& [score, entry] : weekTaskData->weekTaskDic)
        if (entry->weekTaskScore > weekTaskData->weekTaskTotalScore) return false;
    return true;
}

std::vector<TaskRecord*> TaskMgr::GetAddedTaskList() const {
    std::vector<TaskRecord*> added;
    if (!taskData) return added;
    for (const auto& [id, record] : taskData->taskDic)
        if (IsAddedTask(id)) added.push_back(record.get());
    return added;
}

int TaskMgr::GetFirstUnclaimedAddedTaskId() const {
    for (const TaskRecord* record : GetAddedTaskList())
        if (!IsTaskRewardClaimed(record->taskID)) return record->taskID;
    return -1;
}

int TaskMgr::GetFirstClaimableAddedTaskId() const {
    for (const TaskRecord* record : GetAddedTaskList())
        if (!IsTaskRewardClaimed(record->taskID) && IsTaskComplete(record->taskID)) return record->taskID;
    return -1;
}

int TaskMgr::GetTaskIndex(int id, bool added) const {
    if (!taskData) return -1;
    if (added) {
        const auto found = std::find(taskData->addedTasks.begin(), taskData->addedTasks.end(), id);
        return found == taskData->addedTasks.end() ? -1 : static_cast<int>(found - taskData->addedTasks.begin());
    }
    int position = 1;
    for (const auto& [taskId, record] : taskData->taskDic) {
        if (taskId == id) return position;
        ++position;
    }
    return -1;
}

int TaskMgr::PickDailyBoxId() {
    if (!Tables()) return 0;
    const std::vector<DayTaskReward_TableItem*> boxes = Tables()->dayTaskRewardTable.Items();
    if (boxes.empty()) return 0;
    return boxes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(boxes.size())))]->id;
}

void TaskMgr::MarkTasks() const {
    if (PlayerAccess::Player()) PlayerAccess::Player()->MarkDirty(SyncDataKind::Task);
}

void TaskMgr::MarkWeekTasks() const {
    if (PlayerAccess::Player()) PlayerAccess::Player()->MarkDirty(SyncDataKind::WeekTask);
}

bool TaskMgr::Contains(const std::vector<std::int32_t>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace Game
