/*
 * Picks the display that belongs to a pay type and shows whether a price can be met from it.
 */
#include "game/townkit/TownResources.h"

#include "engine/math/Color.h"
#include "engine/text/Format.h"

namespace BE {

ProgressValueDisplay& TownResources::Stock(PayType type) {
    switch (type) {
    case PayType::Elixir:
        return Elixir;
    case PayType::Gem:
        return Gem;
    default:
        return Gold;
    }
}

bool TownResources::ShowAffordable(engine::ui::Text* text, const ProgressValueDisplay& stock, int price) {
    // A stock equal to the price is enough: 1250 against 1250 shows "1,250" in white. The answer
    // is the same without a text.
    const bool affordable = stock.GetTarget() >= price;
    if (text) {
        text->SetText(engine::Format("{0:#,##0}", price));
        text->color = affordable ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1);
    }
    return affordable;
}

} // namespace BE
