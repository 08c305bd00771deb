/*
 * Shows a property's name and, when its score falls in a grade band, that band's letter and a
 * slider spanning it.
 */
#include "game/core/widgets/PorpertyItem.h"

namespace Game::UI {

namespace {

struct GradeBand {
    int minimum;
    int maximum;
    const char* letter;
};

constexpr GradeBand kBands[] = {{40, 50, "C"}, {80, 100, "B"}, {136, 170, "A"}};

} // namespace

void PorpertyItem::Init(const std::string& name, int score) {
    if (porpertyText) porpertyText->SetText(name);
    // A score between bands, such as 60, matches none and leaves the letter and slider as they
    // were.
    for (const GradeBand& band : kBands) {
        if (score < band.minimum || score > band.maximum) continue;
        if (levelText) levelText->SetText(band.letter);
        if (scoreSlider) {
            // For 90 the bar runs from 80 to 100 and stands half way.
            scoreSlider->minValue = static_cast<float>(band.minimum);
            scoreSlider->maxValue = static_cast<float>(band.maximum);
            scoreSlider->SetValue(static_cast<float>(score));
        }
        return;
    }
}

} // namespace Game::UI
