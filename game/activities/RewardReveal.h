#pragma once

#include "game/core/types/NewSetSource.h"
#include "game/core/types/RewardItem.h"

#include <vector>

namespace Game {

namespace UI {
class PlayerGetRewardUI;
}

// Presents granted rewards: a set with a Model row goes to the set reveal, the rest to the
// reward window.
class RewardReveal {
public:
    // True when the reward is a set whose Model row exists.
    static bool IsRevealedSet(const RewardItem& reward);
    // Opens "GetNewSetUI" for the first revealed set and takes it out of the list.
    static void RevealFirstSet(std::vector<RewardItem>& rewards, NewSetSource source);
    // Reveals every revealed set and opens "PlayerGetRewardUI" with the others; the reward
    // window, none when nothing was left for it.
    static UI::PlayerGetRewardUI* ShowAll(std::vector<RewardItem> rewards, NewSetSource source, bool allSets);
};

} // namespace Game
