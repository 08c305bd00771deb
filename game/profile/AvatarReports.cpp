/*
 * Passes profile and shop events on to the analytics object and sends nothing when there is none.
 * CountOpening also keeps a running count in the user data store.
 */
#include "game/profile/AvatarReports.h"

#include "game/core/reports/AnalyticsReports.h"
#include "game/net/UserDataManager.h"

namespace Game {

void AvatarReports::AvatarAction(int type, int avatar) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get()) analytics->ReportAvatarAction(type, avatar);
}

void AvatarReports::DiamondExchange(int type, int state, int number, int cost) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportDiamondExchange(type, state, number, cost);
}

// The count is raised before it is read, so a stored 4 is reported as 5.
void AvatarReports::CountOpening(StatKey key, const std::string& event, const std::string& countKey,
                                 const std::string& state) {
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    store->AddStatInt(key, 1, false, StoreCategory::Statistics);
    const int count = store->GetStatInt(key, 0, false, StoreCategory::Statistics);
    AnalyticsReports* analytics = AnalyticsReports::Get();
    // Tested only after the store was updated, so openings are counted even while there is no
    // analytics object.
    if (!analytics) return;
    AnalyticsReports::Properties properties;
    if (!state.empty()) properties.emplace_back("state", state);
    properties.emplace_back(countKey, std::to_string(count));
    analytics->ReportEvent(event, properties);
}

} // namespace Game
