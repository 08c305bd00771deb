#pragma once

#include "game/net/UserRankingData.h"

#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <unordered_map>

namespace server {

class ServerStore;

// One player's public figures as the server last received them.
struct PublicProfile {
    Game::UserRankingData figures;
    std::int64_t updatedMillis = 0;
};

// The players' public profiles (name, avatar items, collection figures, level), kept in memory for
// ranking pages and written through to the store.
class ProfileBook {
public:
    // Loads every stored profile.
    explicit ProfileBook(ServerStore& store);

    // Replaces the user's profile; `figures.userId` becomes the user's id and `like` is not kept.
    void Put(std::int64_t userId, Game::UserRankingData figures, std::int64_t nowMillis);
    std::optional<PublicProfile> Find(std::int64_t userId) const;

private:
    ServerStore& store_;
    mutable std::shared_mutex mutex_;
    std::unordered_map<std::int64_t, PublicProfile> profiles_;
};

} // namespace server
