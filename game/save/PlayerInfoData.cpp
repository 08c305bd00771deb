#include "game/save/PlayerInfoData.h"

#include "game/save/PlayerInfoKeys.h"

#include <utility>

namespace Game {

using Keys = PlayerInfoKeys;

namespace {

void PutItems(engine::Json& json, const char* key, const RecordMap<AvatarData>& items) {
    if (!items.Empty()) json[key] = RecordJson::RecordArray(items);
}

void ReadItems(const engine::Json& value, RecordMap<AvatarData>& items) {
    items = RecordMap<AvatarData>();
    RecordJson::ReadRecordArray(value, items, &AvatarData::id);
}

} // namespace

engine::Json PlayerInfoData::ToJson() const {
    engine::Json json = engine::Json::object();
    json[Keys::playerUserID] = playerUserID;
    json[Keys::playerToken] = playerToken;
    json[Keys::playerGuestID] = playerGuestID;
    json[Keys::playerName] = playerName;
    json[Keys::playerLevel] = playerLevel;
    json[Keys::playerExp] = playerExp;
    json[Keys::playerIcon] = playerIcon;
    json[Keys::playerBanner] = playerBanner;
    json[Keys::playerBackground] = playerBackground;
    json[Keys::ingameDrawing] = ingameDrawing;
    json[Keys::ingameEffect] = ingameEffect;
    json[Keys::ingameDesktop] = ingameDesktop;
    json[Keys::ingameTray] = ingameTray;
    json[Keys::playerRewardLv] = playerRewardLv;
    PutItems(json, Keys::icons, icons);
    PutItems(json, Keys::banners, banners);
    PutItems(json, Keys::backgrounds, backgrounds);
    PutItems(json, Keys::drawings, drawings);
    PutItems(json, Keys::effects, effects);
    PutItems(json, Keys::desktops, desktops);
    PutItems(json, Keys::trays, trays);
    engine::Json ranks = engine::Json::array();
    for (const AddRankingData& entry : addRankList) ranks.push_back(entry.ToJson());
    json[Keys::addRankList] = std::move(ranks);
    return json;
}

bool PlayerInfoData::FromJson(const engine::Json& json) {
    if (!json.is_object()) return true;
    for (const auto& member : json.items()) {
        const std::string& key = member.key();
        const engine::Json& value = member.value();
        if (key == Keys::playerUserID) playerUserID = engine::AsInt(value);
        else if (key == Keys::playerToken) playerToken = engine::AsString(value);
        else if (key == Keys::playerGuestID) playerGuestID = engine::AsString(value);
        else if (key == Keys::playerName) playerName = engine::AsString(value);
        else if (key == Keys::playerLevel) playerLevel = engine::AsInt(value);
        else if (key == Keys::playerExp) playerExp = engine::AsInt(value);
        else if (key == Keys::playerIcon) playerIcon = engine::AsInt(value);
        else if (key == Keys::playerBanner) playerBanner = engine::AsInt(value);
        else if (key == Keys::playerBackground) playerBackground = engine::AsInt(value);
        else if (key == Keys::ingameDrawing) ingameDrawing = engine::AsInt(value);
        else if (key == Keys::ingameEffect) ingameEffect = engine::AsInt(value);
        else if (key == Keys::ingameDesktop) ingameDesktop = engine::AsInt(value);
        else if (key == Keys::ingameTray) ingameTray = engine::AsInt(value);
        else if (key == Keys::playerRewardLv) playerRewardLv = engine::AsInt(value);
        else if (key == Keys::icons) ReadItems(value, icons);
        else if (key == Keys::banners) ReadItems(value, banners);
        else if (key == Keys::backgrounds) ReadItems(value, backgrounds);
        else if (key == Keys::drawings) ReadItems(value, drawings);
        else if (key == Keys::effects) ReadItems(value, effects);
        else if (key == Keys::desktops) ReadItems(value, desktops);
        else if (key == Keys::trays) ReadItems(value, trays);
        else if (key == Keys::addRankList) {
            addRankList.clear();
            if (!value.is_array()) continue;
            for (const engine::Json& element : value) {
                AddRankingData entry;
                entry.FromJson(element);
                addRankList.push_back(entry);
            }
        }
    }
    return true;
}

RecordMap<AvatarData>* PlayerInfoData::Items(AvatarPartType kind) {
    switch (kind) {
    case AvatarPartType::Icon: return &icons;
    case AvatarPartType::Banner: return &banners;
    case AvatarPartType::Background: return &backgrounds;
    case AvatarPartType::Drawing: return &drawings;
    case AvatarPartType::Effect: return &effects;
    case AvatarPartType::Desktop: return &desktops;
    case AvatarPartType::Tray: return &trays;
    default: return nullptr;
    }
}

std::int32_t* PlayerInfoData::ItemInUse(AvatarPartType kind) {
    switch (kind) {
    case AvatarPartType::Icon: return &playerIcon;
    case AvatarPartType::Banner: return &playerBanner;
    case AvatarPartType::Background: return &playerBackground;
    case AvatarPartType::Drawing: return &ingameDrawing;
    case AvatarPartType::Effect: return &ingameEffect;
    case AvatarPartType::Desktop: return &ingameDesktop;
    case AvatarPartType::Tray: return &ingameTray;
    default: return nullptr;
    }
}

} // namespace Game
