/*
 * Holds what features register for the main screen and answers the screen's lookups from it. The
 * data sits in function-local statics behind private accessors, and the public methods work
 * through those. Registering again under the same name, kind, order or id replaces the earlier
 * value, and a callback that is empty is skipped instead of called. The arrival steps and actions
 * run over copies of their maps, so a callback can register more while the loop is going on.
 */
#include "game/core/MainScreenEntries.h"

#include <algorithm>

namespace Game {

// The static is built on the first call, so a feature can register before anything else has
// touched the table. The accessors below work the same way.
std::vector<MainScreenEntry>& MainScreenEntries::Table() {
    static std::vector<MainScreenEntry> table;
    return table;
}

std::map<RedTipType, std::function<int()>>& MainScreenEntries::RedDots() {
    static std::map<RedTipType, std::function<int()>> counts;
    return counts;
}

std::map<int, std::function<bool()>>& MainScreenEntries::ArrivalPopups() {
    static std::map<int, std::function<bool()>> popups;
    return popups;
}

std::function<bool()>& MainScreenEntries::FirstArrival() {
    static std::function<bool()> start;
    return start;
}

std::map<std::string, std::function<void()>>& MainScreenEntries::ArrivalActions() {
    static std::map<std::string, std::function<void()>> actions;
    return actions;
}

std::map<GameEventId, std::function<void(const std::any&)>>& MainScreenEntries::EventHandlers() {
    static std::map<GameEventId, std::function<void(const std::any&)>> handlers;
    return handlers;
}

MainScreenGuide& MainScreenEntries::GuidePart() {
    static MainScreenGuide guide;
    return guide;
}

CountdownClock& MainScreenEntries::Clock() {
    static CountdownClock clock;
    return clock;
}

void MainScreenEntries::Add(MainScreenEntry entry) {
    std::vector<MainScreenEntry>& table = Table();
    const auto same = std::find_if(table.begin(), table.end(),
                                   [&entry](const MainScreenEntry& known) { return known.name == entry.name; });
    // Replacing in place keeps the entry's position, which decides the order of equal slots in
    // Column and the first match when finding by type.
    if (same != table.end())
        *same = std::move(entry);
    else
        table.push_back(std::move(entry));
}

// The pointer leads into the table's vector. A later Add may move the elements, so look the entry
// up again instead of keeping the pointer.
const MainScreenEntry* MainScreenEntries::Find(const std::string& name) {
    for (const MainScreenEntry& entry : Table())
        if (entry.name == name) return &entry;
    return nullptr;
}

const MainScreenEntry* MainScreenEntries::Find(EntranceType type) {
    // Undefine is the default of entries that are no entrance, so searching for it would return
    // whichever of those came first.
    if (type == EntranceType::Undefine) return nullptr;
    for (const MainScreenEntry& entry : Table())
        if (entry.type == type) return &entry;
    return nullptr;
}

std::vector<const MainScreenEntry*> MainScreenEntries::Column() {
    std::vector<const MainScreenEntry*> column;
    for (const MainScreenEntry& entry : Table())
        if (entry.slot >= 0) column.push_back(&entry);
    // The stable sort keeps registration order among equal slots: A in slot 2, B in slot 0 and C
    // in slot 2 come out as B, A, C.
    std::stable_sort(column.begin(), column.end(),
                     [](const MainScreenEntry* a, const MainScreenEntry* b) { return a->slot < b->slot; });
    return column;
}

void MainScreenEntries::SetRedDotCount(RedTipType kind, std::function<int()> count) {
    RedDots()[kind] = std::move(count);
}

std::optional<int> MainScreenEntries::RedDotCount(RedTipType kind) {
    const auto found = RedDots().find(kind);
    // An empty function counts as no registration, since calling it would throw. None differs from
    // a count of 0, which means that a feature did count and found nothing.
    if (found == RedDots().end() || !found->second) return std::nullopt;
    return found->second();
}

void MainScreenEntries::AddArrivalPopup(int order, std::function<bool()> tryOpen) {
    // Each order holds one step: a second feature registering at 10 replaces the first one there.
    ArrivalPopups()[order] = std::move(tryOpen);
}

bool MainScreenEntries::TryArrivalPopup() {
    const auto popups = ArrivalPopups(); // an opened screen may register more
    for (const auto& [order, tryOpen] : popups)
        if (tryOpen && tryOpen()) return true;
    return false;
}

void MainScreenEntries::SetFirstArrival(std::function<bool()> start) { FirstArrival() = std::move(start); }

// The first call only tests that a start is set; the second fetches it again and runs it.
bool MainScreenEntries::TryFirstArrival() { return FirstArrival() && FirstArrival()(); }

void MainScreenEntries::SetArrivalAction(const std::string& name, std::function<void()> action) {
    ArrivalActions()[name] = std::move(action);
}

void MainScreenEntries::RunArrivalActions() {
    const auto actions = ArrivalActions(); // an action may register more
    // The map is sorted by name, so actions run in alphabetical order, not in the order they were
    // registered.
    for (const auto& [name, action] : actions)
        if (action) action();
}

void MainScreenEntries::SetEventHandler(GameEventId id, std::function<void(const std::any& arg)> handler) {
    EventHandlers()[id] = std::move(handler);
}

void MainScreenEntries::HandleEvent(GameEventId id, const std::any& arg) {
    const auto found = EventHandlers().find(id);
    if (found != EventHandlers().end() && found->second) found->second(arg);
}

// The whole struct is swapped, so a part left empty in the new guide also drops the earlier one.
void MainScreenEntries::SetGuide(MainScreenGuide guide) { GuidePart() = std::move(guide); }

void MainScreenEntries::SetCountdownClock(CountdownClock clock) { Clock() = std::move(clock); }

std::uint32_t MainScreenEntries::AddCountdownListener(std::function<void()> tick) {
    // 0 stands for no listener, and RemoveCountdownListener ignores it, so callers can hand the id
    // back without a check.
    return Clock().add ? Clock().add(std::move(tick)) : 0;
}

void MainScreenEntries::RemoveCountdownListener(std::uint32_t id) {
    if (id != 0 && Clock().remove) Clock().remove(id);
}

} // namespace Game
