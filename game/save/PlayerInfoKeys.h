/*
 * Gives PlayerInfoData::Fields the string under which each profile field is visited, one constant
 * for each of its lines.
 */
#pragma once

namespace Game {

// Key names of the profile record.
class PlayerInfoKeys {
public:
    // Each constant's identifier equals its text and the member name in PlayerInfoData. The text
    // is what names a field in the record, so changing a string makes data stored under the old
    // one no longer match, while the order of the constants here has no effect.
    static constexpr const char* playerUserID = "playerUserID";
    static constexpr const char* playerToken = "playerToken";
    static constexpr const char* playerGuestID = "playerGuestID";
    static constexpr const char* playerName = "playerName";
    static constexpr const char* playerLevel = "playerLevel";
    static constexpr const char* playerExp = "playerExp";
    static constexpr const char* playerIcon = "playerIcon";
    static constexpr const char* playerBanner = "playerBanner";
    static constexpr const char* playerBackground = "playerBackground";
    static constexpr const char* addRankList = "addRankList";
    static constexpr const char* icons = "icons";
    static constexpr const char* banners = "banners";
    static constexpr const char* backgrounds = "backgrounds";
    static constexpr const char* ingameDrawing = "ingameDrawing";
    static constexpr const char* ingameEffect = "ingameEffect";
    static constexpr const char* ingameDesktop = "ingameDesktop";
    static constexpr const char* ingameTray = "ingameTray";
    static constexpr const char* drawings = "drawings";
    static constexpr const char* effects = "effects";
    static constexpr const char* desktops = "desktops";
    static constexpr const char* trays = "trays";
    static constexpr const char* playerRewardLv = "playerRewardLv";
};

} // namespace Game
