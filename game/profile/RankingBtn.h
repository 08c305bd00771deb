#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/net/RankingRecords.h"

namespace Game::UI {

// One tab of the ranking window: its board, its selected look and the once-a-second countdown to
// the board's next UTC reset (none for the all-time board).
class RankingBtn : public engine::MonoBehaviour {
public:
    RankPeriod rankingType = RankPeriod::DayRank;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Text> unselectText;
    engine::Ref<engine::ui::Text> selectText;
    engine::Ref<engine::ui::Text> timeText;
    float timeAccumulator = 0.0f;
    bool countdown = true;

    // Fades the button in or out and shows the texts of that look.
    void SetSelect(bool selected);
    // Writes the time left until the board's reset.
    void WriteTime();

protected:
    void Start() override;
    void Update() override;
};

} // namespace Game::UI
