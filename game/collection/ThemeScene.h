#pragma once

namespace Game {

// Builds the scene "ThemeScene{id}": camera rig with the drag control, light, background
// plane, the detail view, and under the theme root one node per set of the theme (in Set
// table order) holding the set's model template "Root{id}", its baker, arrival clip and
// button node. Also registers the floating set buttons' templates.
class ThemeScene {
public:
    static constexpr float kSetSpacing = 14.0f;
    static constexpr float kButtonHeight = 9.0f;
    static constexpr float kArrivalLength = 1.0f;

    // Builds the theme's scene into the active scene.
    static void Build(int themeId);
    // "Prefabs/ThemeScene/ThemeModelRewardBtn", "...ThemeModelBtn" and "...ThemeModelGetBtn".
    static void RegisterTemplates();
};

} // namespace Game
