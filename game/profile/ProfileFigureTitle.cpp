/*
 * Turns a figure's object name into the caption shown beside it, by a lookup in a fixed table.
 */
#include "game/profile/ProfileFigureTitle.h"

#include <map>

namespace Game::UI {

std::string ProfileFigureTitle::Of(const std::string& name) {
    static const std::map<std::string, std::string> kTitles = {
        {"Level", "Level"},
        {"Likes", "Likes"},
        {"DayLikes", "Likes today"},
        {"WeekLikes", "Likes this week"},
        {"OpenSets", "Sets unlocked"},
        {"FinishSets", "Sets finished"},
        {"FinishThemes", "Themes finished"},
        {"FinishActivityThemes", "Event themes"},
        {"UserId", "Player ID"},
    };
    const auto found = kTitles.find(name);
    // An unlisted name comes back unchanged, so a figure without a table entry shows its raw name.
    return found == kTitles.end() ? name : found->second;
}

} // namespace Game::UI
