#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game::UI {

class MainUI;

// The "UI/MainUI" template for the 1080x1920 reference screen: player panel and counters
// along the top, feature buttons down the left, the current set in the middle, the start
// buttons above the bottom menu bar.
class MainUILayout {
public:
    static void Build(engine::GameObject& root);

    // A button showing an atlas icon over a short label.
    static engine::ui::Button* IconButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                          float size, const std::string& icon, const std::string& label);
    // An image of an atlas icon (plain white when the atlas lacks it).
    static engine::ui::Image* Icon(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                   engine::Vector2 size, const std::string& icon);

private:
    static void BuildTopBar(MainUI& window, engine::Transform* root);
    static void BuildPlayerPanel(MainUI& window, engine::Transform* root);
    static void BuildCounters(MainUI& window, engine::Transform* root);
    static void BuildFeatureButtons(MainUI& window, engine::Transform* buttons);
    static void BuildSetInfo(MainUI& window, engine::Transform* root);
    static void BuildStartButtons(MainUI& window, engine::Transform* buttons);
    static void BuildMenuBar(MainUI& window, engine::Transform* buttons);
    static void BuildOverlays(MainUI& window, engine::Transform* root);
};

} // namespace Game::UI
