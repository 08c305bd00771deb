#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

// The ad test screens' buttons as a small debug panel: a screen-space canvas under the screen's
// object with one labelled button per entry, top to bottom, each running its action when pressed.
class AdTestPanel {
public:
    using Entry = std::pair<std::string, std::function<void()>>;

    // Builds the panel under `owner`; returns its buttons in the entries' order.
    static std::vector<engine::ui::Button*> Build(engine::GameObject& owner, const std::vector<Entry>& entries);
};

} // namespace Game
