#pragma once

#include "game/core/random/WeightedEntry.h"

#include <vector>

namespace Game {

// Picks an entry of a list by weight, drawing from the engine's shared generator.
class WeightedRandomPicker {
public:
    // The list is kept by reference and must outlive the picker.
    explicit WeightedRandomPicker(const std::vector<WeightedEntry>& entries);

    // The picked entry, or none for an empty list.
    const WeightedEntry* Pick() const;

private:
    const std::vector<WeightedEntry>& entries_;
};

} // namespace Game
