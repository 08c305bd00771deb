/*
 * Describes the stored player profile as plain public fields plus one visitor, Fields, that pairs
 * each field with its key from PlayerInfoKeys. Code that walks the record goes through Fields, so
 * a member left out of it is not seen there. Items and ItemInUse let callers such as PlayerMgr
 * pick the dictionary or the in-use field by AvatarPartType instead of by name.
 */
#pragma once

#include "game/core/records/JsonModelData.h"
#include "game/save/AddRankingData.h"
#include "game/save/AvatarData.h"
#include "game/save/AvatarPartType.h"
#include "game/save/PlayerInfoKeys.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

// The player's profile: identity, level, items in use, owned items and pending ranking likes.
class PlayerInfoData : public JsonModelData<PlayerInfoData> {
public:
    // Self is deduced, so the same list serves const and mutable records. A new field needs its
    // line here as well as its declaration.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        using Keys = PlayerInfoKeys;
        using OwnedItems = JsonRecord::Records<&AvatarData::id, true>;
        visit(Keys::playerUserID, self.playerUserID);
        visit(Keys::playerToken, self.playerToken);
        visit(Keys::playerGuestID, self.playerGuestID);
        visit(Keys::playerName, self.playerName);
        visit(Keys::playerLevel, self.playerLevel);
        visit(Keys::playerExp, self.playerExp);
        visit(Keys::playerIcon, self.playerIcon);
        visit(Keys::playerBanner, self.playerBanner);
        visit(Keys::playerBackground, self.playerBackground);
        visit(Keys::ingameDrawing, self.ingameDrawing);
        visit(Keys::ingameEffect, self.ingameEffect);
        visit(Keys::ingameDesktop, self.ingameDesktop);
        visit(Keys::ingameTray, self.ingameTray);
        visit(Keys::playerRewardLv, self.playerRewardLv);
        // The seven dictionaries of owned items pass the extra OwnedItems policy, which names
        // AvatarData::id; addRankList is visited without one.
        visit(Keys::icons, self.icons, OwnedItems{});
        visit(Keys::banners, self.banners, OwnedItems{});
        visit(Keys::backgrounds, self.backgrounds, OwnedItems{});
        visit(Keys::drawings, self.drawings, OwnedItems{});
        visit(Keys::effects, self.effects, OwnedItems{});
        visit(Keys::desktops, self.desktops, OwnedItems{});
        visit(Keys::trays, self.trays, OwnedItems{});
        visit(Keys::addRankList, self.addRankList);
    }

    // The owned dictionary of a kind; none for a value outside the seven kinds.
    RecordMap<AvatarData>* Items(AvatarPartType kind);
    // The field of the item in use of a kind; none outside the seven kinds.
    std::int32_t* ItemInUse(AvatarPartType kind);

    std::int32_t playerUserID = 0;
    std::string playerToken;
    std::string playerGuestID;
    std::string playerName;
    std::int32_t playerLevel = 0;
    // Experience within the current level, as PlayerMgr::SetPlayerExp subtracts the need of each
    // level gained.
    std::int32_t playerExp = 0;
    // The seven in-use fields hold item IDs; PlayerMgr::FixDefaultAvatarItems replaces zero or
    // less with the default item.
    std::int32_t playerIcon = 0;
    std::int32_t playerBanner = 0;
    std::int32_t playerBackground = 0;
    std::int32_t ingameDrawing = 0;
    std::int32_t ingameEffect = 0;
    std::int32_t ingameDesktop = 0;
    std::int32_t ingameTray = 0;
    std::int32_t playerRewardLv = 0;
    RecordMap<AvatarData> icons;
    RecordMap<AvatarData> banners;
    RecordMap<AvatarData> backgrounds;
    RecordMap<AvatarData> drawings;
    RecordMap<AvatarData> effects;
    RecordMap<AvatarData> desktops;
    RecordMap<AvatarData> trays;
    std::vector<AddRankingData> addRankList;
};

} // namespace Game
