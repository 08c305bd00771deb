/*
 * Wraps one SQLite statement from preparing to finalising. A caller binds values, calls Step and
 * reads columns while it returns true, then calls Reset before the next use.
 */
#include "apps/brickyard-server/SqlStatement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("server store: ") + sqlite3_errmsg(db));
}

SqlStatement::~SqlStatement() { sqlite3_finalize(statement_); }

SqlStatement& SqlStatement::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need only last for this call.
    sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

bool SqlStatement::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) throw std::runtime_error(std::string("server store: ") + sqlite3_errmsg(db_));
    return false;
}

void SqlStatement::Run() {
    while (Step()) {}
}

void SqlStatement::Reset() {
    sqlite3_reset(statement_);
    // sqlite3_reset keeps bound values, so they are cleared separately.
    sqlite3_clear_bindings(statement_);
}

std::int64_t SqlStatement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqlStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // A NULL column gives a null pointer and reads as empty; the byte count keeps text with
    // embedded zeros whole.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

} // namespace server
