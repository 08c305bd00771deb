/*
 * Serves profiles from a map filled from the store at construction and updated on each Put. A
 * stored record is the figures' JSON with the update time added as one more member, which the
 * constructor reads back. Lookups share the lock and return copies.
 */
#include "apps/brickyard-server/ProfileBook.h"

#include "apps/brickyard-server/ServerStore.h"
#include "game/core/records/JsonRecord.h"

#include <mutex>

namespace server {
namespace {

constexpr const char* kUpdatedKey = "updated";

} // namespace

ProfileBook::ProfileBook(ServerStore& store) : store_(store) {
    for (const auto& [userId, record] : store_.Profiles()) {
        engine::Result<engine::Json> json = engine::ParseJson(record);
        // A record that cannot be read is skipped, and the remaining profiles still load.
        if (!json) continue;
        std::optional<Game::UserRankingData> figures = Game::JsonRecord::FromJson<Game::UserRankingData>(json.Value());
        if (!figures) continue;
        const engine::Json* updated = engine::FindMember(json.Value(), kUpdatedKey);
        profiles_[userId] =
            PublicProfile{*figures, updated && updated->is_number_integer() ? updated->get<std::int64_t>() : 0};
    }
}

void ProfileBook::Put(std::int64_t userId, Game::UserRankingData figures, std::int64_t nowMillis) {
    figures.userId = static_cast<std::int32_t>(userId);
    figures.like = 0;
    engine::Json record = Game::JsonRecord::ToJson(figures);
    record[kUpdatedKey] = nowMillis;
    // Written before the lock is taken, so lookups do not wait for the store.
    store_.PutProfile(userId, engine::WriteJson(record));
    std::unique_lock lock(mutex_);
    profiles_[userId] = PublicProfile{std::move(figures), nowMillis};
}

std::optional<PublicProfile> ProfileBook::Find(std::int64_t userId) const {
    std::shared_lock lock(mutex_);
    const auto found = profiles_.find(userId);
    if (found == profiles_.end()) return std::nullopt;
    return found->second;
}

} // namespace server
