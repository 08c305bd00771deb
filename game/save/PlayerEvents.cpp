/*
 * Passes the player module's announcements on: task progress goes to its own event's subscribers,
 * the rest to the window, analytics and attribution singletons. Each singleton is looked up anew
 * per call, so none is cached here.
 */
#include "game/save/PlayerEvents.h"

#include "game/core/reports/AnalyticsReports.h"
#include "game/core/reports/AttributionReports.h"
#include "game/core/window/UIMgr.h"

namespace Game {

void PlayerEvents::TaskEvent(TaskEventType type, std::int32_t amount) { TaskProgress.Raise(type, amount); }

void PlayerEvents::SendWindowEvent(GameEventId id, const std::any& argument) {
    // Without a UIMgr the event is dropped, not queued, and the caller isn't told.
    if (UIMgr* ui = UIMgr::Instance()) ui->SendEvent(id, argument);
}

void PlayerEvents::OpenWindow(const std::string& name, const std::any& parameter) {
    if (UIMgr* ui = UIMgr::Instance()) ui->Open(name, parameter);
}

void PlayerEvents::Report(const std::string& name, const platform::EventProperties& properties) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get()) analytics->ReportEvent(name, properties);
}

void PlayerEvents::Attribute(const std::string& name, const std::string& value) {
    if (AttributionReports* attribution = AttributionReports::Get()) attribution->ReportEvent(name, value);
}

} // namespace Game
