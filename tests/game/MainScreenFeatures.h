#pragma once

#include "game/activities/ActivityMgr.h"
#include "game/activities/BattlePassMgr.h"
#include "game/activities/CardBoxMgr.h"
#include "game/activities/DailyAdSetMgr.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/profile/ProfileWindows.h"
#include "game/profile/RankingMgr.h"
#include "game/shop/GiftPackMgr.h"
#include "game/shop/LimitedSaleMgr.h"
#include "game/tasks/CheckInModule.h"
#include "game/tasks/InboxMgr.h"
#include "game/tasks/TaskMgr.h"

namespace Game::Testing {

// Registers the main-screen entries the feature modules register at their start and the parts the
// boot registers, for fixtures that make the modules without starting them.
inline void RegisterMainScreenFeatures() {
    TaskMgr::RegisterScreenEntries();
    InboxMgr::RegisterScreenEntries();
    RankingMgr::RegisterScreenEntries();
    GiftPackMgr::RegisterScreenEntries();
    ActivityMgr::RegisterScreenEntries();
    BattlePassMgr::RegisterScreenEntries();
    CheckInModule::RegisterScreenEntries();
    DailyAdSetMgr::RegisterScreenEntries();
    AdsConditionMgr::RegisterScreenEntries();
    LimitedSaleMgr::RegisterScreenEntries();
    CardBoxMgr::RegisterScreenEntries();
    UI::ProfileWindows::RegisterScreenParts();
}

} // namespace Game::Testing
