/*
 * Fills a small reward cell by turning the kind into the name of its atlas sprite. Init sends the
 * kind through KindName to IconAtlas and writes the amount as plain digits, while KindName needs
 * no cell and can be called on its own.
 */
#include "game/ui/RewardIconUI.h"

#include <array>

#include "game/ui/IconAtlas.h"

namespace Game {

std::string RewardIconUI::KindName(ItemType kind) {
    // The kind's numeric value is the index, so the names must stand in the order of ItemType
    // without gaps; a kind added in the middle there needs its name at the same place here, or the
    // later kinds get their neighbour's icon. The size is written out, so change it together with
    // the list: one name too few would leave a null pointer at the end, which must not be made
    // into a string. The names go to the atlas as spelled, so a changed spelling asks for a
    // different sprite.
    static constexpr std::array<const char*, 36> kNames = {"Undefine",
                                                           "LIKE",
                                                           "DIAMOND",
                                                           "COIN",
                                                           "KEY",
                                                           "SET",
                                                           "POWER",
                                                           "TREASURE_BOX",
                                                           "TIPITEM",
                                                           "EXP",
                                                           "PLAYER_ICON",
                                                           "PLAYER_BANNER",
                                                           "PLAYER_BACKGROUND",
                                                           "WEEK_TASK_EXP",
                                                           "BP_EXP",
                                                           "BP_PREMUIM",
                                                           "GIFT_VIP",
                                                           "UNLIMIT_POWER",
                                                           "ICON_COIN",
                                                           "BANNER_COIN",
                                                           "BACKGROUND_COIN",
                                                           "DRAWING_COIN",
                                                           "EFFECT_COIN",
                                                           "DESKTOP_COIN",
                                                           "TRAY_COIN",
                                                           "REMOVE_AD",
                                                           "INGAME_DRAWING",
                                                           "INGAME_EFFECT",
                                                           "INGAME_DESKTOP",
                                                           "INGAME_TRAY",
                                                           "SEASON_COIN",
                                                           "SEASON_SCORE",
                                                           "PUZZLE_COIN",
                                                           "BP_COIN",
                                                           "MULTIPLE_SETS",
                                                           "COMPLETE_CHAPTER"};
    // Converting to an unsigned type turns a negative value into a huge one, so the single upper
    // check covers both ends: 2 gives "DIAMOND", while 36 and -1 both give an empty string.
    const auto index = static_cast<std::size_t>(kind);
    return index < kNames.size() ? kNames[index] : "";
}

void RewardIconUI::Init(ItemType kind, int value) {
    // Either reference may be unset; a cell with only an icon or only a text fills in what it has.
    if (icon) icon->sprite = UI::IconAtlas::Icon(KindName(kind));
    if (valueText) valueText->SetText(std::to_string(value));
}

} // namespace Game
