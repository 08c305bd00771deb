/*
 * Checks that SQL statements are prepared once per text and come back clean for the next use. The
 * tests take statements from the cache and then ask SQLite itself which statements the connection
 * holds, so they don't depend on what the cache reports.
 */
#include "apps/brickyard-server/SqlStatementCache.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <stdexcept>

namespace server {
namespace {

// An in-memory connection with a table of two rows.
class SqlStatementCacheTest : public ::testing::Test {
protected:
    SqlStatementCacheTest() {
        sqlite3_open(":memory:", &db);
        sqlite3_exec(
            db, "CREATE TABLE t (k INTEGER PRIMARY KEY, v TEXT NOT NULL); INSERT INTO t VALUES (1, 'a'), (2, 'b');",
            nullptr, nullptr, nullptr);
        cache.emplace(db);
    }
    ~SqlStatementCacheTest() override {
        // The cache goes first because sqlite3_close refuses to close a connection that still has
        // prepared statements.
        cache.reset();
        sqlite3_close(db);
    }
    // Whether some statement of the connection is still part way through.
    bool SomeStatementBusy() const {
        for (sqlite3_stmt* at = sqlite3_next_stmt(db, nullptr); at; at = sqlite3_next_stmt(db, at))
            if (sqlite3_stmt_busy(at)) return true;
        return false;
    }
    int StatementCount() const {
        int count = 0;
        for (sqlite3_stmt* at = sqlite3_next_stmt(db, nullptr); at; at = sqlite3_next_stmt(db, at)) ++count;
        return count;
    }

    sqlite3* db = nullptr;
    std::optional<SqlStatementCache> cache;
};

TEST_F(SqlStatementCacheTest, AStatementLeftAfterItsFirstRowIsRewoundAndPreparedOnlyOnce) {
    // Each turn drops the handle after the first of two rows. The next Take must then start at row
    // 1 again, and three uses must leave a single statement.
    for (int use = 0; use < 3; ++use) {
        auto query = cache->Take("SELECT k FROM t WHERE k >= ?1 ORDER BY k");
        ASSERT_TRUE(query->Bind(1, 1).Step());
        EXPECT_EQ(query->Int(0), 1);
    }
    EXPECT_FALSE(SomeStatementBusy());
    EXPECT_EQ(StatementCount(), 1);
}

TEST_F(SqlStatementCacheTest, BindingsDoNotCarryOverToTheNextUse) {
    cache->Take("INSERT INTO t (v) VALUES (?1)")->Bind(1, "c").Run();
    // The same text gets the same statement. Had "c" stayed bound, this insert would succeed;
    // unbound, the NOT NULL column refuses it, leaving 2 + 1 = 3 rows.
    EXPECT_THROW(cache->Take("INSERT INTO t (v) VALUES (?1)")->Run(), std::runtime_error); // v is NULL again
    auto count = cache->Take("SELECT COUNT(*) FROM t");
    ASSERT_TRUE(count->Step());
    EXPECT_EQ(count->Int(0), 3);
}

TEST_F(SqlStatementCacheTest, TextThatDoesNotCompileRaises) {
    EXPECT_THROW(cache->Take("SELEKT 1"), std::runtime_error);
    EXPECT_EQ(StatementCount(), 0);
}

} // namespace
} // namespace server
