#pragma once

#include "engine/ui/ScrollRect.h"
#include "game/core/window/UIObject.h"
#include "game/tasks/AddedTaskItemTipUI.h"
#include "game/tasks/AddedTaskItemUI.h"
#include "game/tasks/WeekTaskItem.h"

#include <map>
#include <vector>

namespace Game::UI {

// The window "TaskMainUI": the day's task rows, the claimed-task progress and daily box, the
// added tasks after the box, and (from the day after the week tasks opened) the week score
// bar with its rewards and the time left.
class TaskMainUI : public UIObject {
public:
    engine::Ref<engine::Transform> taskBgRoot;
    engine::Ref<engine::Transform> taskRoot;
    engine::Ref<engine::ui::ScrollRect> taskScrollView;
    engine::Ref<engine::ui::Image> taskProgressImg;
    engine::Ref<engine::ui::Text> taskProgressTxt;
    engine::Ref<engine::ui::Text> taskRefreshTimeTxt;
    engine::Ref<engine::ui::Image> taskRewardImg;
    engine::Ref<engine::ui::Text> taskRewardCountTxt;
    engine::Ref<engine::GameObject> dailyBoxRewardCountObj;
    engine::Ref<engine::GameObject> dailyBoxProBtnObj;
    engine::Ref<engine::GameObject> dailyBoxRootObj;
    engine::Ref<engine::GameObject> dailyGetObj;
    engine::Ref<engine::GameObject> dailyRedPointObj;
    engine::Ref<engine::GameObject> dailyBoxAni;
    engine::Ref<engine::GameObject> getDailyBoxAni;
    engine::Ref<engine::GameObject> weekTaskRoot;
    engine::Ref<engine::Transform> weekRootParent;
    engine::Ref<engine::Transform> RewardRootTrans;

    void OnCreate(const std::any& param) override;
    void OnEvent(GameEventId id, const std::any& arg) override;
    void OnUIDestroy() override;
    void OnCloseBtnClick() { Close(); }
    // Claims the box once enough tasks are claimed, else shows its tip.
    void OnDailyBoxBtnClick();
    // Opens the box's reward tip at its info button.
    void OnBoxPromotBtnClick();

    static void BuildTemplate(engine::GameObject& root);

    bool weekPanelShown = false;
    std::vector<TaskItemUI*> taskItems;
    std::vector<AddedTaskItemUI*> addedItems;
    std::map<int, WeekTaskItem*> weekItems;
    AddedTaskItemTipUI* remainTip = nullptr;
    AddedTaskItemTipUI* allDoneTip = nullptr;
    engine::Ref<engine::ui::Text> weekScoreText;
    engine::Ref<engine::ui::Text> weekLeftTimeText;
    engine::Ref<engine::Transform> scoreImg;
    int lastClaimedTaskId = -1;
    float timerAccumulator = 0.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    void CheckAllDoneTip();
    void BuildTaskItems(bool withRemainTip);
    void BuildAddedItems();
    void BuildWeekItems();
    void RefreshProgress();
    void RefreshDailyBox();
    void RefreshBoxMark();
    void RefreshDayTimer();
    void RefreshWeekTimer();
    void RefreshWeekRows();
    void CheckGuide();
    void FlyScoreIcons();
    void OnScoreIconArrived(int add);
    std::vector<WeekTaskEntry> WeekEntries() const;
    static void BuildWeekPanel(TaskMainUI& window, engine::Transform* panel);
    static void BuildDailyBox(TaskMainUI& window, engine::Transform* background);
    static void BuildTaskList(TaskMainUI& window, engine::Transform* background);
    template <class Row>
    Row* AddRow(const char* path);
    void DestroyRow(engine::MonoBehaviour* row);
};

} // namespace Game::UI
