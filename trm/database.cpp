// The record store on SQLite. Every write is one statement in its own transaction, and no statement
// stays open between calls, so a handle holds no lock while the caller is not inside the library:
// other handles and processes read and write in between, and each call sees their commits.
#include "trm/database.h"

#include "trm/record_sum.h"
#include "trm/trm.h"
#include "third_party/sqlite/sqlite3.h"

#include <windows.h>

#include <cstdint>

namespace {

// Keeps records in an SQLite table, each beside its comparison key and a check sum. CreateDatabase
// makes the file; Database::Open accepts it only if its two numbers and key description fit, then
// prepares the statements that Write and Get run. Insert, Update and Delete go through Write, and
// all reads through Get, which recomputes key and sum before handing a record out. These calls
// share the current key: Insert or a successful Get sets it, and Update, Delete and Seek::Next
// start from it.
constexpr int kApplicationId = 0x54524D31;  // "TRM1": tells our files from other SQLite files
// Open refuses any other number, so a change to the tables needs a new one here.
constexpr int kFormatVersion = 1;
// How long SQLite keeps retrying a locked file before the call ends in TRM_BUSY.
constexpr int kBusyWaitMs = 10000;

// The transaction begun here stays open on purpose: BuildEmpty adds the key description and then
// commits, so tables and key arrive together.
const std::string kSchema =
    "PRAGMA application_id=" + std::to_string(kApplicationId) + ";"
    "PRAGMA user_version=" + std::to_string(kFormatVersion) + ";"
    "BEGIN;"
    "CREATE TABLE trm_key(key_spec BLOB NOT NULL);"
    "CREATE TABLE trm_record(id INTEGER PRIMARY KEY, nkey BLOB NOT NULL UNIQUE, data BLOB NOT NULL,"
    " sum INTEGER NOT NULL);";

// nkey is the key in comparison form; sum is RecordSum of data.
const char* const kQuerySql[] = {
    "INSERT INTO trm_record(nkey, data, sum) VALUES(:key, :data, :sum)",
    "UPDATE trm_record SET nkey = :key, data = :data, sum = :sum WHERE nkey = :at",
    "DELETE FROM trm_record WHERE nkey = :at",
    "SELECT nkey, data, sum FROM trm_record WHERE nkey = :key",
    "SELECT nkey, data, sum FROM trm_record WHERE nkey >= :key ORDER BY nkey LIMIT 1",
    "SELECT nkey, data, sum FROM trm_record ORDER BY nkey LIMIT 1",
    "SELECT nkey, data, sum FROM trm_record WHERE nkey > :at ORDER BY nkey LIMIT 1",
};

// Connections report extended codes, whose low byte is the basic one: a unique-key clash is 2067 =
// 8 * 256 + 19, and 19 is SQLITE_CONSTRAINT.
int ResultOf(int rc) {
    switch (rc & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return TRM_OK;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return TRM_BUSY;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return TRM_DAMAGED;
    case SQLITE_CONSTRAINT:  // the unique key is the only constraint a bound record can break
        return TRM_KEY_PRESENT;
    case SQLITE_CANTOPEN:
        return TRM_FILE_NOT_FOUND;
    default:
        return TRM_IO_ERROR;
    }
}

std::string Utf8(const std::wstring& text) {
    // A length of -1 counts the closing zero too: "ab" gives 3, and the last character is cut off
    // below. A failed conversion ends as an empty string.
    int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n : 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), n, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A statement in use: reset on leaving scope, which ends its read transaction.
class InUse {
public:
    explicit InUse(sqlite3_stmt* s) : s_(s) {}
    ~InUse() {
        // The reset also frees the statement for its next use; clearing drops the pointers to
        // bytes that BindBlob did not copy.
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;
    sqlite3_stmt* get() const { return s_; }

private:
    sqlite3_stmt* s_;
};

// Binds a named parameter when the statement has it.
void BindBlob(sqlite3_stmt* s, const char* name, std::string_view bytes) {
    // Index 0 means the statement lacks the name, so callers can offer every value to every query.
    // SQLITE_STATIC makes no copy: the bytes must stay alive and unchanged while the statement
    // runs.
    if (int index = sqlite3_bind_parameter_index(s, name))
        sqlite3_bind_blob(s, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
}

// The view points into SQLite's memory and ends with the next step or reset, so callers copy what
// they keep. An empty blob comes back as a null pointer and gives an empty view.
std::string_view ColumnBytes(sqlite3_stmt* s, int column) {
    const void* p = sqlite3_column_blob(s, column);
    int n = sqlite3_column_bytes(s, column);
    return p ? std::string_view(static_cast<const char*>(p), n) : std::string_view();
}

SqlitePtr OpenConnection(const std::wstring& path, int flags) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(Utf8(path).c_str(), &raw, flags, nullptr);
    // SQLite can hand back a connection even when opening fails, so it gets its owner before the
    // result is checked.
    SqlitePtr db(raw);
    if (rc != SQLITE_OK)
        return nullptr;
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyWaitMs);
    return db;
}

int IntPragma(sqlite3* db, const char* sql, int* value) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StatementPtr s(raw);
    if (rc != SQLITE_OK)
        return rc;
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW)
        return rc == SQLITE_DONE ? SQLITE_NOTADB : rc;
    *value = sqlite3_column_int(raw, 0);
    return SQLITE_OK;
}

bool ReadKeyField(sqlite3* db, KeyField* field) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key_spec FROM trm_key", -1, &raw, nullptr) != SQLITE_OK)
        return false;
    StatementPtr s(raw);
    if (sqlite3_step(raw) != SQLITE_ROW)
        return false;
    // The view is parsed while the statement is still alive, because finalizing it would free the
    // bytes.
    std::string_view keySpec = ColumnBytes(raw, 0);
    return keySpec.size() == TRM_KEY_SPEC_SIZE &&
           ParseKeyDescription(reinterpret_cast<const unsigned char*>(keySpec.data()), field);
}

int BuildEmpty(const std::wstring& path, const unsigned char* keySpec) {
    SqlitePtr db = OpenConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!db)
        return TRM_FILE_NOT_FOUND;
    int rc = sqlite3_exec(db.get(), kSchema.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_stmt* raw = nullptr;
        rc = sqlite3_prepare_v2(db.get(), "INSERT INTO trm_key(key_spec) VALUES(?1)", -1, &raw, nullptr);
        StatementPtr s(raw);
        if (rc == SQLITE_OK) {
            sqlite3_bind_blob(raw, 1, keySpec, TRM_KEY_SPEC_SIZE, SQLITE_STATIC);
            rc = sqlite3_step(raw);
        }
    }
    if (rc == SQLITE_DONE)
        rc = sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
    // A code that is no SQLITE_OK but maps to TRM_OK, such as SQLITE_ROW, must not pass for
    // success.
    if (rc != SQLITE_OK)
        return ResultOf(rc) == TRM_OK ? TRM_IO_ERROR : ResultOf(rc);
    // Closed by hand to see the result: the file has to be free before CreateDatabase moves it.
    // The insert statement is finalized by now; an open one would make sqlite3_close refuse.
    return sqlite3_close(db.release()) == SQLITE_OK ? TRM_OK : TRM_IO_ERROR;
}

std::wstring TemporaryName(const std::wstring& path) {
    // Process id and counter keep two creators apart, as in "a.trm~812-1.tmp"; the same folder
    // lets the move be a plain rename.
    static LONG counter = 0;
    return path + L"~" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(InterlockedIncrement(&counter)) + L".tmp";
}

}  // namespace

void SqliteCloser::operator()(sqlite3* db) const noexcept { sqlite3_close(db); }
void StatementFinalizer::operator()(sqlite3_stmt* s) const noexcept { sqlite3_finalize(s); }

// The file is built complete under a temporary name and then moved into place, so that no reader
// meets a half-made database and, without overwrite, an existing file is never replaced.
int CreateDatabase(const std::wstring& path, const unsigned char* keySpec, bool overwrite) {
    KeyField field;
    if (!ParseKeyDescription(keySpec, &field))
        return TRM_BAD_ARGUMENT;
    // An early answer only: a file that appears later is caught by the move, which without the
    // replace flag fails.
    if (!overwrite && FileExists(path))
        return TRM_FILE_EXISTS;
    std::wstring temp = TemporaryName(path);
    // An earlier process with the same id may have left this name behind, and BuildEmpty would
    // open that file instead of starting empty.
    DeleteFileW(temp.c_str());
    int result = BuildEmpty(temp, keySpec);
    // SQLite would replay a journal left by a vanished or replaced file into the new one.
    if (result == TRM_OK && (overwrite || !FileExists(path)))
        DeleteFileW((path + L"-journal").c_str());
    DWORD moveFlags = overwrite ? MOVEFILE_REPLACE_EXISTING : 0;
    if (result == TRM_OK && !MoveFileExW(temp.c_str(), path.c_str(), moveFlags)) {
        DWORD error = GetLastError();
        bool exists = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
        result = exists ? TRM_FILE_EXISTS : TRM_IO_ERROR;  // an open file refuses to be replaced
    }
    if (result != TRM_OK) {
        DeleteFileW(temp.c_str());
        DeleteFileW((temp + L"-journal").c_str());
    }
    return result;
}

std::unique_ptr<Database> Database::Open(const std::wstring& path) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<Database> d(new Database);
    // Without the create flag a missing file fails here instead of becoming an empty database.
    d->db_ = OpenConnection(path, SQLITE_OPEN_READWRITE);
    if (!d->db_)
        return nullptr;
    sqlite3* db = d->db_.get();
    sqlite3_exec(db, "PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);
    int id = 0, version = 0;
    if (IntPragma(db, "PRAGMA application_id", &id) != SQLITE_OK || id != kApplicationId ||
        IntPragma(db, "PRAGMA user_version", &version) != SQLITE_OK || version != kFormatVersion ||
        !ReadKeyField(db, &d->field_))
        return nullptr;
    for (int q = 0; q < kQueryCount; ++q) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db, kQuerySql[q], -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
            return nullptr;
        d->queries_[q].reset(raw);
    }
    return d;
}

// Runs a writing query; the caller reads the changed-row count before the next statement.
int Database::Write(Query query, std::string_view record, std::string_view at) {
    InUse s(queries_[query].get());
    // For a delete the record is empty and this key is all blanks, but that statement has no :key
    // to receive it.
    std::string key = RecordKey(record, field_);
    BindBlob(s.get(), ":key", key);
    BindBlob(s.get(), ":data", record);
    if (int index = sqlite3_bind_parameter_index(s.get(), ":sum"))
        sqlite3_bind_int64(s.get(), index, RecordSum(record));
    BindBlob(s.get(), ":at", at);
    int rc = sqlite3_step(s.get());
    return rc == SQLITE_DONE ? TRM_OK : ResultOf(rc);
}

int Database::Insert(std::string_view record) {
    if (record.empty())
        return TRM_BAD_ARGUMENT;
    int result = Write(kInsert, record, {});
    // A refused duplicate also becomes current, so a following Update replaces the record already
    // stored under that key.
    if (result == TRM_OK || result == TRM_KEY_PRESENT) {
        current_ = RecordKey(record, field_);
        hasCurrent_ = true;
    }
    return result;
}

int Database::Update(std::string_view record) {
    if (record.empty())
        return TRM_BAD_ARGUMENT;
    if (!hasCurrent_)
        return TRM_NO_CURRENT;
    // The old key finds the row and the record supplies the new one. If another record holds the
    // new key, the result is TRM_KEY_PRESENT and the position stays.
    int result = Write(kUpdate, record, current_);
    if (result != TRM_OK)
        return result;
    // No changed row means the current record was deleted in the meantime, perhaps through another
    // handle.
    if (sqlite3_changes(db_.get()) == 0)
        return TRM_NO_CURRENT;
    current_ = RecordKey(record, field_);
    return TRM_OK;
}

int Database::Delete() {
    if (!hasCurrent_)
        return TRM_NO_CURRENT;
    // The key stays current afterwards: delete "B" from A, B, C and Seek::Next still finds C,
    // while a second Delete changes no row and gives TRM_NO_CURRENT.
    int result = Write(kDelete, {}, current_);
    if (result == TRM_OK && sqlite3_changes(db_.get()) == 0)
        return TRM_NO_CURRENT;
    return result;
}

int Database::Get(Seek seek, std::string_view key, std::string* record) {
    // Indexed by Seek, so both must keep the same order.
    static const Query kQueryOf[] = {kEqual, kEqualOrGreater, kFirst, kNext};
    if (seek == Seek::Next && !hasCurrent_)
        return TRM_NO_CURRENT;
    std::string from = NormalizeKey(key, field_.length);
    InUse s(queries_[kQueryOf[static_cast<int>(seek)]].get());
    BindBlob(s.get(), ":key", from);
    BindBlob(s.get(), ":at", current_);
    int rc = sqlite3_step(s.get());
    if (rc == SQLITE_DONE) {
        // After a miss or the end, Update, Delete and Seek::Next give TRM_NO_CURRENT until a
        // lookup or insert sets a position again.
        hasCurrent_ = false;
        return seek == Seek::Equal ? TRM_KEY_NOT_FOUND : TRM_END_OF_FILE;
    }
    if (rc != SQLITE_ROW)
        return ResultOf(rc);
    std::string_view data = ColumnBytes(s.get(), 1);
    // Both are recomputed from the stored bytes, so a changed record or a key that no longer fits
    // it is reported, with the position and the caller's string left untouched.
    if (ColumnBytes(s.get(), 0) != RecordKey(data, field_) || sqlite3_column_int64(s.get(), 2) != RecordSum(data))
        return TRM_DAMAGED;
    // Copied now, because the view dies when the statement is reset on return.
    current_.assign(ColumnBytes(s.get(), 0));
    hasCurrent_ = true;
    record->assign(data);
    return TRM_OK;
}
