#include "game/core/MainScreenEntries.h"

#include <algorithm>

namespace Game {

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

void MainScreenEntries::Add(MainScreenEntry entry) {
    std::vector<MainScreenEntry>& table = Table();
    const auto same = std::find_if(table.begin(), table.end(),
                                   [&entry](const MainScreenEntry& known) { return known.name == entry.name; });
    if (same != table.end())
        *same = std::move(entry);
    else
        table.push_back(std::move(entry));
}

const MainScreenEntry* MainScreenEntries::Find(const std::string& name) {
    for (const MainScreenEntry& entry : Table())
        if (entry.name == name) return &entry;
    return nullptr;
}

const MainScreenEntry* MainScreenEntries::Find(EntranceType type) {
    if (type == EntranceType::Undefine) return nullptr;
    for (const MainScreenEntry& entry : Table())
        if (entry.type == type) return &entry;
    return nullptr;
}

std::vector<const MainScreenEntry*> MainScreenEntries::Column() {
    std::vector<const MainScreenEntry*> column;
    for (const MainScreenEntry& entry : Table())
        if (entry.slot >= 0) column.push_back(&entry);
    std::stable_sort(column.begin(), column.end(),
                     [](const MainScreenEntry* a, const MainScreenEntry* b) { return a->slot < b->slot; });
    return column;
}

void MainScreenEntries::SetRedDotCount(RedTipType kind, std::function<int()> count) {
    RedDots()[kind] = std::move(count);
}

std::optional<int> MainScreenEntries::RedDotCount(RedTipType kind) {
    const auto found = RedDots().find(kind);
    if (found == RedDots().end() || !found->second) return std::nullopt;
    return found->second();
}

void MainScreenEntries::AddArrivalPopup(int order, std::function<bool()> tryOpen) {
    ArrivalPopups()[order] = std::move(tryOpen);
}

bool MainScreenEntries::TryArrivalPopup() {
    const auto popups = ArrivalPopups(); // an opened screen may register more
    for (const auto& [order, tryOpen] : popups)
        if (tryOpen && tryOpen()) return true;
    return false;
}

} // namespace Game
