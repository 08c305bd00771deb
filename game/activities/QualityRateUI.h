#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"
#include "game/activities/SetGroupSection.h"

namespace Game {

// Header cell of a quality section in the chest's odds list: the quality's name with its rate.
class QualityRateUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> countText;

    // Shows "{rate}%" in the text of the section's quality; other qualities or kinds change nothing.
    void Init(const SetGroupSection& section);
};

} // namespace Game
