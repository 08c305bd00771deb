/*
 * Sums likes per user in a hash map and derives from it a sorted list and a map of places. Add
 * touches only the sums and marks the order stale; Slice and PlaceOf keep answering from the last
 * Order, while EntryOf reads the current sum. The class has no lock, so its owner must guard it.
 */
#include "apps/brickyard-server/RankingBoard.h"

#include <algorithm>
#include <tuple>

namespace server {

RankingBoard::RankingBoard(const std::vector<BoardEntry>& entries) {
    for (const BoardEntry& entry : entries) entries_[entry.userId] = entry;
}

void RankingBoard::Add(std::int64_t userId, std::int64_t likes, std::int64_t atMillis) {
    BoardEntry& entry = entries_[userId];
    entry.userId = userId;
    entry.likes += likes;
    entry.updatedMillis = std::max(entry.updatedMillis, atMillis);
    orderValid_ = false;
}

void RankingBoard::Order() {
    if (orderValid_) return;
    ordered_.clear();
    ordered_.reserve(entries_.size());
    for (const auto& [userId, entry] : entries_) ordered_.push_back(entry);
    // Negated likes put the larger sum first. The unique user id as last key makes the order
    // independent of the hash map's iteration.
    std::sort(ordered_.begin(), ordered_.end(), [](const BoardEntry& a, const BoardEntry& b) {
        return std::tuple(-a.likes, a.updatedMillis, a.userId) < std::tuple(-b.likes, b.updatedMillis, b.userId);
    });
    places_.clear();
    places_.reserve(ordered_.size());
    for (std::size_t index = 0; index < ordered_.size(); ++index) places_[ordered_[index].userId] = index + 1;
    orderValid_ = true;
}

std::vector<BoardEntry> RankingBoard::Slice(std::size_t first, std::size_t count) const {
    if (first >= ordered_.size()) return {};
    const auto begin = ordered_.begin() + static_cast<std::ptrdiff_t>(first);
    // The subtraction cannot wrap, as first is below the size here: 120 entries, first 100 and
    // count 50 give the last 20.
    return {begin, begin + static_cast<std::ptrdiff_t>(std::min(count, ordered_.size() - first))};
}

std::optional<std::size_t> RankingBoard::PlaceOf(std::int64_t userId) const {
    const auto found = places_.find(userId);
    if (found == places_.end()) return std::nullopt;
    return found->second;
}

std::optional<BoardEntry> RankingBoard::EntryOf(std::int64_t userId) const {
    const auto found = entries_.find(userId);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

} // namespace server
