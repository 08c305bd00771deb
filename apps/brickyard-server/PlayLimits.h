#pragma once

#include "game/net/UserRankingData.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace server {

// What a player can have earned, from the game's tables (folder "Table" of the content): the
// likes one finished part of a model gives at most (one like and a half per brick of the model)
// and the ranges of the collection figures (sets, themes, levels) a profile may show.
class PlayLimits {
public:
    // Reads the Model, Set, Theme and Player tables of the folder; raises std::runtime_error when
    // one is missing.
    explicit PlayLimits(const std::string& tableFolder);

    // The most likes one part of the model can give; 0 for an unknown model.
    std::int64_t MaxPartLikes(std::int32_t modelId) const;
    // The figures with every collection figure brought into what the tables allow.
    Game::UserRankingData Bounded(Game::UserRankingData figures) const;

private:
    std::unordered_map<std::int32_t, std::int64_t> modelBricks_;
    std::int32_t sets_ = 0;
    std::int32_t themes_ = 0;
    std::int32_t levels_ = 0;
};

} // namespace server
