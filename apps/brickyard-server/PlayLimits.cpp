/*
 * Reads the tab-separated game tables once at construction and afterwards only answers from the
 * numbers kept. The Model table gives a brick count per model id, while the other three tables
 * count only by their number of data rows. Both queries are const and change nothing, so they
 * share no order of calls.
 */
#include "apps/brickyard-server/PlayLimits.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

constexpr int kHeaderRows = 3;

// The cells of a table's data rows (after its three header rows).
std::vector<std::vector<std::string>> Rows(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the table " + path);
    std::vector<std::vector<std::string>> rows;
    int row = 0;
    for (std::string line; std::getline(in, line); ++row) {
        // Skipped lines still advance the row number, so the header is the first three physical
        // lines, and blank lines never count as sets, themes or levels.
        if (row < kHeaderRows || line.empty() || line == "\r") continue;
        std::vector<std::string> cells;
        std::istringstream cellsOf(line);
        for (std::string cell; std::getline(cellsOf, cell, '\t');) cells.push_back(cell);
        rows.push_back(std::move(cells));
    }
    return rows;
}

// A missing column or a cell that does not start with a number gives 0. Parsing stops at the first
// other character, so a last cell "120\r" reads as 120.
std::int64_t Number(const std::vector<std::string>& cells, std::size_t column) {
    std::int64_t value = 0;
    if (column < cells.size())
        std::from_chars(cells[column].data(), cells[column].data() + cells[column].size(), value);
    return value;
}

std::int32_t Within(std::int32_t value, std::int32_t low, std::int32_t high) { return std::clamp(value, low, high); }

} // namespace

PlayLimits::PlayLimits(const std::string& tableFolder) {
    constexpr std::size_t kModelId = 0, kModelPieces = 6;
    for (const auto& cells : Rows(tableFolder + "/Model.txt"))
        modelBricks_[static_cast<std::int32_t>(Number(cells, kModelId))] = Number(cells, kModelPieces);
    sets_ = static_cast<std::int32_t>(Rows(tableFolder + "/Set.txt").size());
    themes_ = static_cast<std::int32_t>(Rows(tableFolder + "/Theme.txt").size());
    levels_ = static_cast<std::int32_t>(Rows(tableFolder + "/Player.txt").size());
}

std::int64_t PlayLimits::MaxPartLikes(std::int32_t modelId) const {
    const auto found = modelBricks_.find(modelId);
    // Multiplying before dividing keeps the half: 5 bricks give 15 / 2 = 7, rounded down.
    return found == modelBricks_.end() ? 0 : found->second * 3 / 2;
}

Game::UserRankingData PlayLimits::Bounded(Game::UserRankingData figures) const {
    figures.getSet = Within(figures.getSet, 0, sets_);
    // Uses the getSet already bounded above: with 300 sets, a reported 500 owned and 400 finished
    // become 300 and 300.
    figures.finishSet = Within(figures.finishSet, 0, figures.getSet);
    figures.finishTheme = Within(figures.finishTheme, 0, themes_);
    figures.finishActivtyTheme = Within(figures.finishActivtyTheme, 0, themes_);
    // std::clamp needs low <= high, so an empty Player table must still give an upper bound of 1.
    figures.level = Within(figures.level, 1, std::max(levels_, 1));
    figures.vip = Within(figures.vip, 0, 1);
    return figures;
}

} // namespace server
