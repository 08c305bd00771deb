#pragma once

#include <cstdint>
#include <vector>

namespace Game {

// The sets of each theme and the sets a box may still grant, as the player module reaches them;
// the card-box module implements it and is the current one while it lives.
class ThemeSetIndex {
public:
    // The live index, or null without a card-box module.
    static ThemeSetIndex* Get() { return current_; }

    ThemeSetIndex(const ThemeSetIndex&) = delete;
    ThemeSetIndex& operator=(const ThemeSetIndex&) = delete;

    // Adds the not owned, buildable sets of a newly unlocked theme.
    virtual void AddThemeSets(std::int32_t themeId) = 0;
    // Takes a set that became owned out of the obtainable list.
    virtual void RemoveObtainableSet(std::int32_t setId) = 0;
    // The theme's sets; none for a theme without sets.
    virtual const std::vector<std::int32_t>* GetThemeSetIds(std::int32_t themeId) const = 0;
    virtual bool IsSetInChapterTheme(std::int32_t setId) const = 0;
    // Every set of the theme is finished; false for a theme without sets.
    virtual bool IsThemeAllSetsOwned(std::int32_t themeId) const = 0;

protected:
    ThemeSetIndex() { current_ = this; }
    // A destroyed module never stays reachable through Get.
    virtual ~ThemeSetIndex() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline ThemeSetIndex* current_ = nullptr;
};

} // namespace Game
