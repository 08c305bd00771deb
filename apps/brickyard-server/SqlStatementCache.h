#pragma once

#include "apps/brickyard-server/SqlStatement.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;

namespace server {

// The prepared statements of one connection: each text is prepared on its first use and kept
// until the cache goes (before the connection closes). Not for use from two threads at once.
class SqlStatementCache {
public:
    // One caller's use of a statement: rewound with its bindings cleared when it goes, so no read
    // stays open between calls.
    class Lease {
    public:
        explicit Lease(SqlStatement& statement) : statement_(statement) {}
        ~Lease() { statement_.Reset(); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        SqlStatement* operator->() const { return &statement_; }
        SqlStatement& operator*() const { return statement_; }

    private:
        SqlStatement& statement_;
    };

    explicit SqlStatementCache(sqlite3* db) : db_(db) {}

    // The statement of `sql`, prepared when first asked for; raises std::runtime_error when the
    // text does not compile.
    Lease Take(std::string_view sql);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    sqlite3* db_;
    std::unordered_map<std::string, std::unique_ptr<SqlStatement>, TextHash, std::equal_to<>> statements_;
};

} // namespace server
