/*
 * Maps an avatar part kind to the matching members of the player info, so callers can handle all
 * kinds with one piece of code. Items gives the record map and ItemInUse the selected value for
 * the same kind; a new kind needs a case in both.
 */
#include "game/save/PlayerInfoData.h"

namespace Game {

// Returns a pointer into this object, so changes reach the saved data directly; null for an
// unlisted kind.
RecordMap<AvatarData>* PlayerInfoData::Items(AvatarPartType kind) {
    switch (kind) {
    case AvatarPartType::Icon:
        return &icons;
    case AvatarPartType::Banner:
        return &banners;
    case AvatarPartType::Background:
        return &backgrounds;
    case AvatarPartType::Drawing:
        return &drawings;
    case AvatarPartType::Effect:
        return &effects;
    case AvatarPartType::Desktop:
        return &desktops;
    case AvatarPartType::Tray:
        return &trays;
    default:
        return nullptr;
    }
}

std::int32_t* PlayerInfoData::ItemInUse(AvatarPartType kind) {
    switch (kind) {
    case AvatarPartType::Icon:
        return &playerIcon;
    case AvatarPartType::Banner:
        return &playerBanner;
    case AvatarPartType::Background:
        return &playerBackground;
    case AvatarPartType::Drawing:
        return &ingameDrawing;
    case AvatarPartType::Effect:
        return &ingameEffect;
    case AvatarPartType::Desktop:
        return &ingameDesktop;
    case AvatarPartType::Tray:
        return &ingameTray;
    default:
        return nullptr;
    }
}

} // namespace Game
