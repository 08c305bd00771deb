#pragma once

#include "game/activities/SpinRateUI.h"

namespace Game {

// The brick carnival's odds window: its rows are those of its template.
class BrickCarnivalRateUI : public SpinRateUI {
public:
    void OnCreate(const std::any&) override {}

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game
