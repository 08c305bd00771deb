/*
 * Keeps a timed, saved selection of set ids and replaces it when its period ends. Init loads the
 * candidates and the stored end time, creates a first selection if none is saved, and subscribes
 * OnSecond. On a due tick OnSecond picks new ids, raises the refreshed flag behind the red dot,
 * and stores the new end time and list. LimitedSaleUI clears that flag when it opens, and until
 * then no further renewal happens.
 */
#include "game/shop/LimitedSaleMgr.h"

#include "game/activities/CardBoxMgr.h"
#include "game/core/CallLog.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/utils/GameUtils.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/RedTipsMgr.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

namespace Game {

namespace {

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsOwned(std::int32_t setId) {
    const PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    // Without player data no set counts as owned.
    return data && Contains(data->openSets, setId);
}

engine::DateTime ServerNow() {
    const ServerTimeMgr* server = ServerTimeMgr::Instance();
    return server ? server->Now() : engine::DateTime::Now();
}

// Appends the shuffled ids to `into` until it holds the shown count.
void AppendShuffled(std::vector<std::int32_t>& into, const std::vector<std::int32_t>& ids) {
    for (std::int32_t id : GameUtils::Shuffle(ids)) {
        if (static_cast<int>(into.size()) >= LimitedSaleMgr::kShowCount) return;
        into.push_back(id);
    }
}

} // namespace

LimitedSaleMgr::~LimitedSaleMgr() {
    // The listener is registered with this object's address, so it must be removed before the
    // object goes.
    if (ServerTimeMgr* server = ServerTimeMgr::Instance())
        server->RemoveSecondListener(this, &LimitedSaleMgr::OnSecond);
}

void LimitedSaleMgr::RegisterScreenEntries() {
    // The lambda looks up the instance on each call instead of capturing it, so the entry yields 0
    // when there is no manager.
    MainScreenEntries::SetRedDotCount(RedTipType::LimitedSaleRefresh,
                                      [] { return Instance() && Instance()->refreshed ? 1 : 0; });
}

void LimitedSaleMgr::Init() {
    CallLog::Record("LimitedSaleMgr.Init");
    RegisterScreenEntries();
    refreshed = false;
    LoadCandidates();
    const UserDataManager* store = UserDataManager::Instance();
    if (const auto end =
            store ? store->GetDateTime(kRefreshEndKey, std::nullopt, false, StoreCategory::CheckInAndMovedKeys)
                  : std::nullopt)
        refreshEndTime = *end;
    // Has to follow the loading of candidates and end time: it picks from the first, and a stored
    // end time keeps it from starting a new period.
    FillFirstShowList();
    if (ServerTimeMgr* server = ServerTimeMgr::Instance()) {
        // Removing before adding keeps one subscription when Init runs again.
        server->RemoveSecondListener(this, &LimitedSaleMgr::OnSecond);
        server->AddSecondListener(this, &LimitedSaleMgr::OnSecond);
    }
}

void LimitedSaleMgr::LoadCandidates() {
    // Points at the module's own vector, so later changes to it are seen without a copy; the
    // pointer is valid only while that vector exists.
    if (const CardBoxMgr* boxes = CardBoxMgr::Instance()) candidates = &boxes->obtainableSetIds;
}

const std::vector<std::int32_t>& LimitedSaleMgr::Candidates() const {
    // The static empty list gives callers a valid reference when no candidates are loaded.
    static const std::vector<std::int32_t> kNone;
    return candidates ? *candidates : kNone;
}

bool LimitedSaleMgr::HasFullList() const { return static_cast<int>(Candidates().size()) >= kFullListCount; }

std::vector<std::int32_t> LimitedSaleMgr::GetShowSets() const {
    std::vector<std::int32_t> sets;
    const UserDataManager* store = UserDataManager::Instance();
    std::stringstream text(store ? store->GetString(kShowSetKey, "", false, StoreCategory::CheckInAndMovedKeys) : "");
    std::string piece;
    while (std::getline(text, piece, '_')) {
        try {
            // "5__7x_abc" gives 5 and 7: stoi throws on the empty piece and on "abc", but reads
            // the leading digits of "7x".
            sets.push_back(std::stoi(piece));
        } catch (const std::exception&) {
            // a piece that is not a number is skipped
        }
    }
    return sets;
}

void LimitedSaleMgr::SaveShowSets(const std::vector<std::int32_t>& sets) {
    std::string text;
    // The separator goes before every id but the first, so 5 and 9 become "5_9"; an empty list
    // becomes an empty string, which reads back as no sets.
    for (std::int32_t id : sets) text += (text.empty() ? "" : "_") + std::to_string(id);
    if (UserDataManager* store = UserDataManager::Instance())
        store->SetString(kShowSetKey, text, false, StoreCategory::CheckInAndMovedKeys);
}

void LimitedSaleMgr::StartPeriod(const engine::DateTime& now) {
    refreshEndTime = now.AddHours(kRefreshHours);
    if (UserDataManager* store = UserDataManager::Instance())
        store->SetDateTime(kRefreshEndKey, refreshEndTime, false, StoreCategory::CheckInAndMovedKeys);
}

// Nothing else writes the first list: without it the renewal and its red tip would never run.
void LimitedSaleMgr::FillFirstShowList() {
    if (!GetShowSets().empty() || Candidates().empty()) return;
    std::vector<std::int32_t> first;
    AppendShuffled(first, Candidates());
    SaveShowSets(first);
    if (refreshEndTime == engine::DateTime::MinValue) StartPeriod(ServerNow());
}

// Example: with 12 distinct candidates of which 8 are shown, the 4 unshown ones come first and up
// to 4 unowned shown ones fill the rest. With 20 candidates the 12 unshown ones suffice and no
// shown set returns. The result can be shorter than 8.
std::vector<std::int32_t> LimitedSaleMgr::PickShowSets() const {
    const std::vector<std::int32_t> shown = GetShowSets();
    std::vector<std::int32_t> unshown;
    for (std::int32_t id : Candidates())
        if (!Contains(shown, id) && !Contains(unshown, id)) unshown.push_back(id);
    std::vector<std::int32_t> result;
    AppendShuffled(result, unshown);
    if (static_cast<int>(result.size()) >= kShowCount) return result;
    std::vector<std::int32_t> others;
    for (std::int32_t id : shown)
        if (!IsOwned(id) && !Contains(others, id) && !Contains(result, id)) others.push_back(id);
    AppendShuffled(result, others);
    return result;
}

void LimitedSaleMgr::OnSecond(engine::DateTime now) {
    if (GetShowSets().empty()) return;
    // Due at the exact end as well. If the end is 12:00 and the window stays unopened, the list
    // renewed at 12:00 remains past 15:00; opened at 17:00, the next tick renews it and the new
    // period ends at 20:00.
    if ((refreshEndTime - now).Ticks() > 0 || refreshed) return;
    LoadCandidates();
    const std::vector<std::int32_t> picked = PickShowSets();
    // Nothing has changed yet at this point, so an empty pick leaves the period over and the next
    // tick tries again.
    if (picked.empty()) return;
    // Set before the tips refresh, because the red-dot count reads this flag.
    refreshed = true;
    if (RedTipsMgr* tips = RedTipsMgr::Instance()) tips->Refresh();
    StartPeriod(now);
    SaveShowSets(picked);
}

} // namespace Game
