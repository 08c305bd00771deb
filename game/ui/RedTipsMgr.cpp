/*
 * Decides which red dots are due and tells the badges to redraw. RecountAll fills counts_ by
 * asking CountOf for each kind, and a tip shows only if its count is above zero and it is not in
 * hidden_. Stored player parts trigger Refresh, which leaves counts and badges alone until Init
 * has made the first count. Badges read their state back through IsTipShown and GetCount, so
 * counts_ and hidden_ must be current before UpdateBadges runs.
 */
#include "game/ui/RedTipsMgr.h"

#include "game/core/CallLog.h"
#include "game/core/MainScreenEntries.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerEvents.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/RedTipsUI.h"

namespace Game {

namespace {

bool HasNewSet(const PlayerData& data) {
    for (const auto& [id, stage] : data.stageDatas)
        if (stage && !stage->finish && !stage->isLight) return true;
    return false;
}

bool HasUnusedItem(PlayerData& data, AvatarPartType kind) {
    const RecordMap<AvatarData>* items = data.playerInfo.Items(kind);
    if (!items) return false;
    for (const auto& [id, item] : *items)
        if (item && !item->isUse) return true;
    return false;
}

AvatarPartType AvatarKindOf(RedTipType kind) {
    switch (kind) {
    case RedTipType::NewIcon:
        return AvatarPartType::Icon;
    case RedTipType::NewBanner:
        return AvatarPartType::Banner;
    case RedTipType::NewBackground:
        return AvatarPartType::Background;
    case RedTipType::NewDrawing:
        return AvatarPartType::Drawing;
    case RedTipType::NewEffect:
        return AvatarPartType::Effect;
    case RedTipType::NewDesktop:
        return AvatarPartType::Desktop;
    case RedTipType::NewTray:
        return AvatarPartType::Tray;
    default:
        return AvatarPartType::Undefine;
    }
}

// The kinds the player data answers; the features count theirs in the main screen's registry.
bool IsDue(RedTipType kind, PlayerData* data) {
    switch (kind) {
    case RedTipType::NewSet:
        return data && HasNewSet(*data);
    case RedTipType::UnLockSet:
        return true;
    case RedTipType::NewName:
        return data && data->playerInfo.playerName == RedTipsMgr::kDefaultName;
    default: {
        // Kinds without an avatar part map to Undefine and are not due here, so they need an
        // answer from the registry to show.
        const AvatarPartType avatar = AvatarKindOf(kind);
        return data && avatar != AvatarPartType::Undefine && HasUnusedItem(*data, avatar);
    }
    }
}

} // namespace

int RedTipsMgr::CountOf(RedTipType kind) {
    // A registry answer is final even when it is 0; only a kind without one falls through to the
    // player data.
    if (const std::optional<int> counted = MainScreenEntries::RedDotCount(kind)) return *counted;
    return IsDue(kind, PlayerAccess::Data()) ? 1 : 0;
}

RedTipsMgr::RedTipsMgr() { PlayerEvents::PartsStored.Add(this, &RedTipsMgr::Refresh); }

RedTipsMgr::~RedTipsMgr() { PlayerEvents::PartsStored.Remove(this, &RedTipsMgr::Refresh); }

void RedTipsMgr::Init() {
    CallLog::Record("RedTipsMgr.Init");
    RecountAll();
    initialised_ = true;
}

void RedTipsMgr::Refresh() {
    CallLog::Record("RedTipsMgr.Refresh");
    if (!initialised_) return;
    RecountAll();
    UpdateBadges(false);
}

void RedTipsMgr::RecountAll() {
    for (std::int32_t value = 1; value < kRedTipTypeCount; ++value) {
        const auto kind = static_cast<RedTipType>(value);
        const int count = CountOf(kind);
        const auto stored = counts_.find(kind);
        // A tip whose count rises shows again even when it was dismissed.
        if (stored == counts_.end() || stored->second < count) hidden_.erase(kind);
        // Drops are stored too and become the new baseline: a dismissed kind that goes from 1 to 0
        // stays hidden, and shows again when it returns to 1.
        counts_[kind] = count;
    }
}

void RedTipsMgr::UpdateBadges(bool force) {
    for (auto& [kind, badges] : badges_) {
        if (kind == RedTipType::None || (!force && hidden_.contains(kind))) continue;
        const auto copy = badges; // a badge update may register more
        for (const auto& badge : copy)
            if (badge) badge->UpdateRed();
    }
}

bool RedTipsMgr::Register(RedTipType kind, UI::RedTipsUI* badge) {
    badges_[kind].emplace_back(badge);
    return IsTipShown(kind);
}

bool RedTipsMgr::IsTipShown(RedTipType kind) const { return !hidden_.contains(kind) && GetCount(kind) > 0; }

int RedTipsMgr::GetCount(RedTipType kind) const {
    const auto found = counts_.find(kind);
    return found == counts_.end() ? 0 : found->second;
}

void RedTipsMgr::HideTip(RedTipType kind) {
    // A kind without badges is not remembered as dismissed, so Register has to come before
    // HideTip, as in RedTipsUI::Start.
    if (!badges_.contains(kind) || hidden_.contains(kind)) return;
    hidden_.insert(kind);
    // Forced because the kind has just entered hidden_: an unforced pass would skip the very
    // badges that must go dark.
    UpdateBadges(true);
}

void RedTipsMgr::ShowTipAgain(RedTipType kind) {
    hidden_.erase(kind);
    UpdateBadges(true);
}

} // namespace Game
