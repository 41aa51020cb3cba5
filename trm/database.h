// One open database file: its SQLite connection, prepared statements and the current record.
#pragma once

#include "trm/key.h"

#include <memory>
#include <string>
#include <string_view>

// Declares the handle through which records are stored and walked in key order, with owners that
// close SQLite objects on every path. The forward declarations keep the SQLite header out of files
// that include this one.
struct sqlite3;
struct sqlite3_stmt;

struct SqliteCloser { void operator()(sqlite3* db) const noexcept; };
struct StatementFinalizer { void operator()(sqlite3_stmt* s) const noexcept; };
using SqlitePtr = std::unique_ptr<sqlite3, SqliteCloser>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

int CreateDatabase(const std::wstring& path, const unsigned char* keySpec, bool overwrite);

class Database {
public:
    enum class Seek { Equal, EqualOrGreater, First, Next };

    static std::unique_ptr<Database> Open(const std::wstring& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    int Insert(std::string_view record);
    int Update(std::string_view record);
    int Delete();
    int Get(Seek seek, std::string_view key, std::string* record);

private:
    // Indexes both queries_ and kQuerySql, so the SQL texts must keep this order; kQueryCount
    // stays last.
    enum Query { kInsert, kUpdate, kDelete, kEqual, kEqualOrGreater, kFirst, kNext, kQueryCount };

    Database() = default;
    int Write(Query query, std::string_view record, std::string_view at);

    SqlitePtr db_;
    // Declared after db_ and so destroyed before it: sqlite3_close refuses while statements
    // remain.
    StatementPtr queries_[kQueryCount];
    KeyField field_;
    std::string current_;      // key form of the current record; kept after a delete for GetNext
    bool hasCurrent_ = false;
};
