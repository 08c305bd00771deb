#include "game/profile/AvatarReports.h"

#include "game/core/PlaceholderCalls.h"
#include "game/net/UserDataManager.h"
#include "game/sdk/AnalyticsMgr.h"

namespace Game {

namespace {

constexpr int kStatCategory = 9;

} // namespace

void AvatarReports::AvatarAction(int type, int avatar) {
    PlaceholderCalls::Record("AnalyticsMgr.ReportAvatarAction(" + std::to_string(type) + "," + std::to_string(avatar) +
                             ")");
}

void AvatarReports::DiamondExchange(int type, int state, int number, int cost) {
    PlaceholderCalls::Record("AnalyticsMgr.ReportDiamondExchange(" + std::to_string(type) + "," +
                             std::to_string(state) + "," + std::to_string(number) + "," + std::to_string(cost) + ")");
}

void AvatarReports::CountOpening(StatKey key, const std::string& event, const std::string& countKey,
                                 const std::string& state) {
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    store->AddStatInt(key, 1, false, kStatCategory);
    const int count = store->GetStatInt(key, 0, false, kStatCategory);
    AnalyticsMgr* analytics = AnalyticsMgr::Instance();
    if (!analytics) return;
    AnalyticsMgr::Properties properties;
    if (!state.empty()) properties.emplace_back("state", state);
    properties.emplace_back(countKey, std::to_string(count));
    analytics->ReportEvent(event, properties);
}

} // namespace Game
