#include "game/save/PlayerEvents.h"

#include "game/sdk/AnalyticsMgr.h"
#include "game/sdk/AttributionMgr.h"
#include "game/tasks/TaskMgr.h"
#include "game/core/window/UIMgr.h"

namespace Game {

void PlayerEvents::TaskEvent(TaskEventType type, std::int32_t amount) {
    if (TaskMgr* tasks = TaskMgr::Instance()) tasks->OnTaskEvent(type, amount, -1);
}

void PlayerEvents::SendWindowEvent(GameEventId id, const std::any& argument) {
    if (UIMgr* ui = UIMgr::Instance()) ui->SendEvent(id, argument);
}

void PlayerEvents::OpenWindow(const std::string& name, const std::any& parameter) {
    if (UIMgr* ui = UIMgr::Instance()) ui->Open(name, parameter);
}

void PlayerEvents::Report(const std::string& name, const platform::EventProperties& properties) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->ReportEvent(name, properties);
}

void PlayerEvents::Attribute(const std::string& name, const std::string& value) {
    if (AttributionMgr* attribution = AttributionMgr::Instance()) attribution->ReportEvent(name, value);
}

} // namespace Game
