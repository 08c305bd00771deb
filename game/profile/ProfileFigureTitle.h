#pragma once

#include <string>

namespace Game::UI {

// The titles the profile screens print beside their figures.
class ProfileFigureTitle {
public:
    // The title of the figure whose text object is `name` ("DayLikes" reads "Likes today");
    // the name itself for a figure without one.
    static std::string Of(const std::string& name);
};

} // namespace Game::UI
