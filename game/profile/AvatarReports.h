#pragma once

#include "game/net/StatKey.h"

#include <string>

namespace Game {

// The profile's analytics reports that the analytics module does not offer yet, recorded as its
// stand-in calls ("AnalyticsMgr.ReportAvatarAction(2,1001)").
class AvatarReports {
public:
    // Which avatar screen or kind the player acted on and the item id (0: the screen itself).
    static void AvatarAction(int type, int avatar);
    // Coins bought with diamonds: the coin kind, the report state, the coins and the diamonds.
    static void DiamondExchange(int type, int state, int number, int cost);
    // Adds 1 to the statistic and sends `event` with the new count under `countKey` (after "state" when given).
    static void CountOpening(StatKey statKey, const std::string& event, const std::string& countKey,
                             const std::string& state = "");
};

} // namespace Game
