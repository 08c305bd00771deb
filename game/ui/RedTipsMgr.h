#pragma once

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/types/RedTipType.h"

#include <map>
#include <set>
#include <vector>

namespace Game {

namespace UI {
class RedTipsUI;
}

// Red-dot notifications: counts each kind of tip, remembers the kinds the player dismissed
// (until their count rises) and updates every registered badge.
class RedTipsMgr : public Singleton<RedTipsMgr> {
public:
    // The player's default name; a player still called so gets the rename tip.
    static constexpr const char* kDefaultName = "Trunveler";

    // Refreshes after each tick of the player module that stored something.
    RedTipsMgr();
    ~RedTipsMgr() override;

    // Recounts every kind and marks the module initialised.
    void Init();
    // Once initialised: recounts and updates the badges of the kinds not dismissed.
    void Refresh();
    // Adds the badge to the kind's badges; returns whether the tip shows.
    bool Register(RedTipType kind, UI::RedTipsUI* badge);
    bool IsTipShown(RedTipType kind) const;
    int GetCount(RedTipType kind) const;
    // Dismisses a kind that has badges and updates them all.
    void HideTip(RedTipType kind);
    // Shows a dismissed kind again and updates every badge.
    void ShowTipAgain(RedTipType kind);
    bool IsHidden(RedTipType kind) const { return hidden_.contains(kind); }

    // The current count (0 or 1) of a kind, from the player data and the feature modules.
    static int CountOf(RedTipType kind);

private:
    void RecountAll();
    void UpdateBadges(bool force);

    bool initialised_ = false;
    std::map<RedTipType, std::vector<engine::Ref<UI::RedTipsUI>>> badges_;
    std::set<RedTipType> hidden_;
    std::map<RedTipType, int> counts_;
};

} // namespace Game
