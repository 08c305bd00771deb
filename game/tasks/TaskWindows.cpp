#include "game/tasks/TaskWindows.h"

#include "engine/core/Resources.h"
#include "game/tasks/AddedTaskItemTipUI.h"
#include "game/tasks/AddedTaskItemUI.h"
#include "game/tasks/CheckInUI.h"
#include "game/tasks/InBoxGetItemUI.h"
#include "game/tasks/InBoxItemUI.h"
#include "game/tasks/InBoxUI.h"
#include "game/tasks/TaskItemUI.h"
#include "game/tasks/TaskMainUI.h"
#include "game/tasks/TaskNoticeUI.h"
#include "game/tasks/WeekTaskItem.h"

#include <string>
#include <utility>

namespace Game::UI {

void TaskWindows::RegisterTemplates() {
    const std::pair<const char*, engine::Resources::TemplateFactory> templates[] = {
        {"TaskMainUI", &TaskMainUI::BuildTemplate},
        {"TaskItemUI", &TaskItemUI::BuildTemplate},
        {"AddedTaskItemUI", &AddedTaskItemUI::BuildTemplate},
        {"AddedTaskItemTipUI", &AddedTaskItemTipUI::BuildTemplate},
        {"WeekTaskItem", &WeekTaskItem::BuildTemplate},
        {"TaskNoticeUI", &TaskNoticeUI::BuildTemplate},
        {"CheckInUI", &CheckInUI::BuildTemplate},
        {"InBoxUI", &InBoxUI::BuildTemplate},
        {"InboxItemUI", &InBoxItemUI::BuildTemplate},
        {"InboxGetItemUI", &InBoxGetItemUI::BuildTemplate},
    };
    for (const auto& [name, build] : templates) {
        const std::string path = std::string("UI/") + name;
        if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, build);
    }
}

} // namespace Game::UI
