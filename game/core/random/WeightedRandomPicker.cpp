/*
 * Draws a number up to the weight total and returns the first entry whose running sum reaches it.
 */
#include "game/core/random/WeightedRandomPicker.h"

#include "engine/core/Random.h"

namespace Game {

WeightedRandomPicker::WeightedRandomPicker(const std::vector<WeightedEntry>& entries) : entries_(entries) {}

const WeightedEntry* WeightedRandomPicker::Pick() const {
    int32_t total = 0;
    for (const WeightedEntry& entry : entries_) total += entry.weight;
    const int32_t r = engine::Random::Range(1, total);
    int32_t running = 0;
    for (const WeightedEntry& entry : entries_) {
        running += entry.weight;
        // With weights 2, 3 and 5, a draw of 4 passes 2 and stops at 5, the second entry.
        if (running >= r) return &entry;
    }
    return nullptr;
}

} // namespace Game
