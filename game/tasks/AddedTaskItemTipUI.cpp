/*
 * Chooses one of three localized texts for the tip row and builds the row's template, which
 * supplies the label and lock that Init works on.
 */
#include "game/tasks/AddedTaskItemTipUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/WindowBuilder.h"

namespace Game::UI {

void AddedTaskItemTipUI::Init(int remaining, bool allDone) {
    // Without a label the whole call does nothing, so the lock keeps its state too.
    if (!tipsText) return;
    // Tested first, so allDone wins whatever the count is; otherwise 0 has its own text and 3 is
    // formatted into tips1.
    if (allDone) {
        tipsText->SetText(LocalizationMgr::GetText("DailyTask_specialtask_tips3"));
        if (lockObj) lockObj->SetActive(false);
    } else if (remaining == 0) {
        tipsText->SetText(LocalizationMgr::GetText("DailyTask_specialtask_tips2"));
    } else {
        tipsText->SetText(LocalizationMgr::GetTextFormat("DailyTask_specialtask_tips1", remaining));
    }
}

void AddedTaskItemTipUI::BuildTemplate(engine::GameObject& root) {
    root.layer = 5;
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({900, 90});
    auto* tip = root.AddComponent<AddedTaskItemTipUI>();
    tip->tipsText = WindowBuilder::Label("TipsText", root.transform(), {40, 0}, {780, 80}, 34);
    tip->lockObj =
        WindowBuilder::Panel("Lock", root.transform(), {-400, 0}, {60, 60}, engine::Color(0.5f, 0.5f, 0.5f, 1))
            ->gameObject();
}

} // namespace Game::UI
