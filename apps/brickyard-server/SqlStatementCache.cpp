/*
 * Finds a statement by its text, preparing and storing it on a miss, and lends it out.
 */
#include "apps/brickyard-server/SqlStatementCache.h"

namespace server {

SqlStatementCache::Lease SqlStatementCache::Take(std::string_view sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end())
        found = statements_.emplace(std::string(sql), std::make_unique<SqlStatement>(db_, sql)).first;
    return Lease(*found->second);
}

} // namespace server
