/*
 * Connects a main screen button to its registered entry, which supplies the icon, the period's
 * end, the clock and the click action. Start registers for the countdown and reads the period;
 * each countdown call then rewrites the time text. The entry is looked up anew on each use, and a
 * missing entry makes the step do nothing.
 */
#include "game/ui/ModuleEntrance.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/UIMgr.h"
#include "game/ui/IconAtlas.h"

namespace Game::UI {

// A name that is set but not registered falls back to the entry of entranceType, just as an empty
// one does.
const MainScreenEntry* ModuleEntrance::Entry() const {
    if (!entryName.empty())
        if (const MainScreenEntry* named = MainScreenEntries::Find(entryName)) return named;
    return MainScreenEntries::Find(entranceType);
}

void ModuleEntrance::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { OnModuleEntranceClick(); });
}

void ModuleEntrance::Start() {
    // Dropping the stored id before registering keeps this component from holding two countdown
    // listeners.
    MainScreenEntries::RemoveCountdownListener(secondListener_);
    secondListener_ = MainScreenEntries::AddCountdownListener([this] { UpdateLeftTime(); });
    InitTimeInfo();
}

// The listener captures this, so it must not outlive the component.
void ModuleEntrance::OnDestroy() { MainScreenEntries::RemoveCountdownListener(secondListener_); }

void ModuleEntrance::InitTimeInfo() {
    const MainScreenEntry* entry = Entry();
    if (!entry) return;
    // With no period end to read, endTime keeps its earlier value, at first DateTime::MinValue,
    // and that is what timeLeft receives.
    if (entry->periodEnd)
        if (const std::optional<engine::DateTime> end = entry->periodEnd()) endTime = *end;
    const std::string icon = entry->periodIcon ? entry->periodIcon() : std::string();
    if (icon.empty() || !iconImg) return;
    if (engine::Sprite* sprite = IconAtlas::Icon(icon)) iconImg->sprite = sprite;
}

void ModuleEntrance::UpdateLeftTime() {
    const MainScreenEntry* entry = Entry();
    if (!LeftTimeText || !entry || !entry->timeLeft) return;
    if (const auto countdown = entry->timeLeft(endTime))
        LeftTimeText->SetText(CountdownText(countdown->end - countdown->now));
}

// Two days and five hours give "2" plus the dealline2 text, one day gives "1" plus dealline3, and
// 3 h 4 min 5 s gives "03:04:05". Zero or negative spans take the last return.
std::string ModuleEntrance::CountdownText(const engine::TimeSpan& left) {
    if (left.Days() >= 1) {
        const std::string unit =
            LocalizationMgr::GetText(left.Days() > 1 ? "Activity_Spin_dealline2" : "Activity_Spin_dealline3");
        return engine::Format("{0}{1}", left.Days(), unit);
    }
    if (left.Ticks() > 0) return engine::Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
    return "00:00:00";
}

void ModuleEntrance::OnModuleEntranceClick() {
    const MainScreenEntry* entry = Entry();
    if (!entry) return;
    if (entry->clickType > 0)
        if (AnalyticsReports* analytics = AnalyticsReports::Get())
            analytics->ReportEvent("brick_click", {{"type", std::to_string(entry->clickType)}, {"state", "1"}});
    // A window name takes precedence: open is called only when the entry names no window, even if
    // UIMgr is absent.
    if (!entry->window.empty()) {
        if (UIMgr::Instance()) UIMgr::Instance()->Open(entry->window, entry->param);
    } else if (entry->open) {
        entry->open();
    }
}

} // namespace Game::UI
