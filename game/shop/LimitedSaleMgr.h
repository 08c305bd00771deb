#pragma once

#include "engine/text/DateTime.h"
#include "game/core/Singleton.h"

#include <cstdint>
#include <vector>

namespace Game {

// The limited set sale: keeps the saved list of up to 8 shown sets out of the sets the player
// can still obtain, renews it every 3 hours and raises the sale's red tip when it does.
class LimitedSaleMgr : public Singleton<LimitedSaleMgr> {
public:
    static constexpr int kShowCount = 8;
    static constexpr int kFullListCount = 12;
    static constexpr int kRefreshHours = 3;
    static constexpr const char* kShowSetKey = "limitedSaleShowSetKey";
    static constexpr const char* kRefreshEndKey = "limitedSaleRefreshEndTime";

    LimitedSaleMgr() = default;
    ~LimitedSaleMgr() override;

    // Reads the obtainable sets and the period end, fills a first shown list, listens to the seconds.
    void Init();
    // Puts the module's main-screen entries and red-dot counts in their registry (again).
    static void RegisterScreenEntries();
    // Twelve or more obtainable sets.
    bool HasFullList() const;
    // Renews the shown list once the period is over and the window has shown the last renewal.
    void OnSecond(engine::DateTime now);
    // Takes the card box module's obtainable set list (nothing without the module).
    void LoadCandidates();
    // The saved shown sets.
    std::vector<std::int32_t> GetShowSets() const;
    // The next shown list: the unshown candidates first, shuffled, then shuffled unowned shown sets, up to 8.
    std::vector<std::int32_t> PickShowSets() const;

    // Set when the shown list was renewed since the sale window last opened.
    bool refreshed = false;
    engine::DateTime refreshEndTime = engine::DateTime::MinValue;
    // The card box module's list itself, read in its current state.
    const std::vector<std::int32_t>* candidates = nullptr;

private:
    void SaveShowSets(const std::vector<std::int32_t>& sets);
    void StartPeriod(const engine::DateTime& now);
    void FillFirstShowList();
    const std::vector<std::int32_t>& Candidates() const;
};

} // namespace Game
