#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/TaskRecord.h"

namespace Game {

// One daily task row: description, progress, reward and week score per state (in
// progress, finished with the claim button, claimed).
class TaskItemUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> inTaskRoot;
    engine::Ref<engine::GameObject> finishTaskRoot;
    engine::Ref<engine::GameObject> getRewardTaskRoot;
    engine::Ref<engine::ui::Text> taskTxt;
    engine::Ref<engine::ui::Text> finishTaskTxt;
    engine::Ref<engine::ui::Text> getTaskTxt;
    engine::Ref<engine::ui::Text> progressTxt;
    engine::Ref<engine::ui::Image> progressImg;
    engine::Ref<engine::ui::Image> RewardImg;
    engine::Ref<engine::ui::Image> finishRewardImg;
    engine::Ref<engine::ui::Image> getRewardImg;
    engine::Ref<engine::ui::Text> RewardCountText;
    engine::Ref<engine::ui::Text> finishRewardCountText;
    engine::Ref<engine::ui::Text> getRewardCountText;
    engine::Ref<engine::GameObject> inTaskScoreObj;
    engine::Ref<engine::GameObject> finishTaskScoreObj;
    engine::Ref<engine::GameObject> getTaskScoreObj;
    engine::Ref<engine::ui::Text> inTaskScoreText;
    engine::Ref<engine::ui::Text> finishTaskScoreText;
    engine::Ref<engine::ui::Text> getTaskScoreText;
    engine::Ref<engine::GameObject> infoBtnObj;

    // Shows a copy of the task in its state; nothing without the task's row.
    virtual void Init(const TaskRecord& task);
    // Claims the task and reports the claim, granted or not.
    virtual void OnGetTaskRewardBtnClick();
    // Opens the treasure box tip at the info button.
    void OnInfoBtnClick();

    static void BuildTemplate(engine::GameObject& root);

    TaskRecord record;
    bool weekFlag = false;
    bool allReached = false;

protected:
    void Awake() override;
    // Fills texts, progress, reward and score tags; false without the task's row.
    bool Fill(const TaskRecord& task, bool week, bool withMinutes);
    void ShowOnly(const engine::Ref<engine::GameObject>& root);
    // The analytics report of a claim with its place and total.
    void ReportClaim(int state, int count, int total) const;
    // The row parts under `root`, bound to `row`.
    static void BuildRow(engine::GameObject& root, TaskItemUI& row);
};

} // namespace Game
