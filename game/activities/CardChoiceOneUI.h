#pragma once

#include "game/activities/CardChoiceUI.h"

namespace Game {

// The card choice with a single pick in the left row.
class CardChoiceOneUI : public CardChoiceUI {
public:
    static void BuildTemplate(engine::GameObject& root);

protected:
    std::size_t RowCount() const override { return 1; }
    const char* CloseState() const override { return "HaveCardRootOneClose"; }
};

} // namespace Game
