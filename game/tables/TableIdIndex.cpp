/*
 * Sizes, rebuilds and repairs the slot array behind the id index. The array length is a power of
 * two, so Mask can wrap positions, and at least half the slots stay empty, so each probe run ends.
 */
#include "game/tables/TableIdIndex.h"

namespace Game {

void TableIdIndex::Reserve(std::size_t count) {
    // For 10 ids the loop goes 8, 16, 32, the first power of two not below 20.
    std::size_t slotCount = 8;
    while (slotCount < 2 * count) slotCount *= 2;
    if (slotCount > slots_.size()) Rehash(slotCount);
}

void TableIdIndex::Clear() {
    // With no slots Mask is meaningless; Find and Erase test count_ first, and Insert reserves
    // first.
    slots_.clear();
    count_ = 0;
}

void TableIdIndex::Rehash(std::size_t slotCount) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(slotCount, Slot{});
    // The stored hashes are enough to place entries again, so no id is read back, and count_ stays
    // as it was.
    for (const Slot& slot : old) {
        if (slot.position == kEmpty) continue;
        std::size_t at = slot.hash & Mask();
        while (slots_[at].position != kEmpty) at = (at + 1) & Mask();
        slots_[at] = slot;
    }
}

// Probe stops at the first empty slot, so a plain gap would hide the entries behind it.
void TableIdIndex::CloseGap(std::size_t hole) {
    slots_[hole] = Slot{};
    for (std::size_t at = (hole + 1) & Mask(); slots_[at].position != kEmpty; at = (at + 1) & Mask()) {
        const std::size_t home = slots_[at].hash & Mask();
        // An entry may fill the hole when the hole lies on its way from home to where it is.
        const bool mayMove = ((at - home) & Mask()) >= ((at - hole) & Mask());
        // With 8 slots and the hole at 7, an entry at 0 with home 7 moves (1 >= 1), while one at 1
        // with home 1 stays (0 >= 2 fails).
        if (!mayMove) continue;
        slots_[hole] = slots_[at];
        slots_[at] = Slot{};
        hole = at;
    }
}

} // namespace Game
