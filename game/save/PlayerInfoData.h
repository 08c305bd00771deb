#pragma once

#include "game/save/AddRankingData.h"
#include "game/save/AvatarData.h"
#include "game/save/AvatarPartType.h"
#include "game/save/ModelDataBase.h"
#include "game/save/RecordJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

// The player's profile: identity, level, items in use, owned items and pending ranking likes.
class PlayerInfoData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;

    // The owned dictionary of a kind; none for a value outside the seven kinds.
    RecordMap<AvatarData>* Items(AvatarPartType kind);
    // The field of the item in use of a kind; none outside the seven kinds.
    std::int32_t* ItemInUse(AvatarPartType kind);

    std::int32_t playerUserID = 0;
    std::string playerToken;
    std::string playerGuestID;
    std::string playerName;
    std::int32_t playerLevel = 0;
    std::int32_t playerExp = 0;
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
