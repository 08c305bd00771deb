#pragma once

#include "apps/brickyard-server/ServerStore.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace server {

// One ranking board (the likes summed over one day, one week or all time) in memory, in board
// order: more likes first, then who reached them earlier, then the smaller user id. The order is
// rebuilt on the first read after a change.
class RankingBoard {
public:
    explicit RankingBoard(const std::vector<BoardEntry>& entries);

    // Adds likes to the user's sum.
    void Add(std::int64_t userId, std::int64_t likes, std::int64_t atMillis);
    // Puts the entries in board order if a change came since the last time.
    void Order();

    // After Order: the entries from the 0-based place `first`, at most `count` of them.
    std::vector<BoardEntry> Slice(std::size_t first, std::size_t count) const;
    // After Order: the user's 1-based place, none when the user has no likes here.
    std::optional<std::size_t> PlaceOf(std::int64_t userId) const;
    std::optional<BoardEntry> EntryOf(std::int64_t userId) const;
    std::size_t Size() const { return entries_.size(); }

private:
    std::unordered_map<std::int64_t, BoardEntry> entries_;
    std::vector<BoardEntry> ordered_;
    std::unordered_map<std::int64_t, std::size_t> places_;
    bool orderValid_ = false;
};

} // namespace server
