/*
 * Makes the windows, rows and cells of the task module known to the engine by name. A single call
 * hands a table of name and builder pairs to the shared template registration, then registers the
 * one component that template files may hold. The builders are only stored as function pointers
 * here.
 */
#include "game/tasks/TaskWindows.h"

#include "engine/core/Resources.h"
#include "engine/core/SavedComponents.h"
#include "game/core/WindowTemplates.h"
#include "game/tasks/AddedTaskItemTipUI.h"
#include "game/tasks/AddedTaskItemUI.h"
#include "game/tasks/CheckInUI.h"
#include "game/tasks/DialogueUI.h"
#include "game/tasks/GuideBtnUI.h"
#include "game/tasks/GuideUI.h"
#include "game/tasks/InBoxGetItemUI.h"
#include "game/tasks/InBoxItemUI.h"
#include "game/tasks/InBoxUI.h"
#include "game/tasks/OptionalGuideHelper.h"
#include "game/tasks/RatingUI.h"
#include "game/tasks/TaskItemUI.h"
#include "game/tasks/TaskMainUI.h"
#include "game/tasks/TaskNoticeUI.h"
#include "game/tasks/WeekTaskItem.h"

#include <string>
#include <utility>

namespace Game::UI {

void TaskWindows::RegisterTemplates() {
    // The string, not the class name, is the key a template is found by, and the two can differ:
    // "InboxItemUI" and "InboxGetItemUI" have a small b where their classes have a capital one,
    // and "HandUI" is a second builder of GuideUI.
    const std::pair<const char*, engine::Resources::TemplateFactory> templates[] = {
        {"TaskMainUI", &TaskMainUI::BuildTemplate},
        {"TaskItemUI", &TaskItemUI::BuildTemplate},
        {"AddedTaskItemUI", &AddedTaskItemUI::BuildTemplate},
        {"AddedTaskItemTipUI", &AddedTaskItemTipUI::BuildTemplate},
        {"WeekTaskItem", &WeekTaskItem::BuildTemplate},
        {"TaskNoticeUI", &TaskNoticeUI::BuildTemplate},
        {"CheckInUI", &CheckInUI::BuildTemplate},
        {"InBoxUI", &InBoxUI::BuildTemplate},
        {"DialogueUI", &DialogueUI::BuildTemplate},
        {"GuideUI", &GuideUI::BuildTemplate},
        {"GuideBtnUI", &GuideBtnUI::BuildTemplate},
        {"HandUI", &GuideUI::BuildHandTemplate},
        {"RatingUI", &RatingUI::BuildTemplate},
        {"InboxItemUI", &InBoxItemUI::BuildTemplate},
        {"InboxGetItemUI", &InBoxGetItemUI::BuildTemplate},
    };
    RegisterWindowTemplates(templates);
    // The callback adds nothing to the field list, so the helper is registered with no saved
    // fields of its own.
    engine::SavedComponents::Register<OptionalGuideHelper>("OptionalGuideHelper",
                                                           [](engine::SavedFieldList<OptionalGuideHelper>&) {});
}

} // namespace Game::UI
