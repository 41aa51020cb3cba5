// The exported C surface: handles, argument checks and the result each handle remembers.
#include "trm/trm.h"

#include "trm/database.h"

#include <climits>
#include <cstring>
#include <map>
#include <mutex>

namespace {

struct Slot {
    std::unique_ptr<Database> db;
    int result = TRM_OK;
};

// One lock for the whole table: a call never waits on another call of this process, because no
// call keeps a file lock after it returns.
std::mutex& TableLock() {
    static std::mutex lock;
    return lock;
}

std::map<int, Slot>& Slots() {
    static std::map<int, Slot> slots;
    return slots;
}

// Handle numbers are not reused, so a stale handle never names another database.
int NewHandle() {
    static int next = 1;
    while (Slots().count(next))
        next = next == INT_MAX ? 1 : next + 1;
    int handle = next;
    next = next == INT_MAX ? 1 : next + 1;
    return handle;
}

template <class Call>
int OnHandle(int handle, Call call) {
    std::lock_guard<std::mutex> hold(TableLock());
    auto it = Slots().find(handle);
    if (it == Slots().end())
        return TRM_NOT_OPEN;
    int result;
    try {
        result = call(*it->second.db);
    } catch (...) {  // out of memory for a huge record; nothing may cross the DLL boundary
        result = TRM_IO_ERROR;
    }
    it->second.result = result;
    return result;
}

bool ValidBytes(const char* p, int length) { return length >= 0 && (p || length == 0); }

std::string_view Bytes(const char* p, int length) {
    return p ? std::string_view(p, length) : std::string_view();
}

int Fetch(int handle, int keyNumber, Database::Seek seek, const char* key, int keyLength, char* buffer,
          int capacity) {
    int length = 0;
    OnHandle(handle, [&](Database& db) {
        if (keyNumber != 1)
            return static_cast<int>(TRM_BAD_KEY_NUMBER);
        if (!ValidBytes(key, keyLength) || !ValidBytes(buffer, capacity))
            return static_cast<int>(TRM_BAD_ARGUMENT);
        std::string record;
        int result = db.Get(seek, Bytes(key, keyLength), &record);
        if (result == TRM_OK) {
            length = static_cast<int>(record.size());
            if (capacity > 0)
                std::memcpy(buffer, record.data(), length < capacity ? length : capacity);
        }
        return result;
    });
    return length;
}

}  // namespace

// 0 when made; else the negated result code, so that no failure looks like an open handle.
int TRM_CALL trm_Create(const wchar_t* path, const unsigned char* keySpec, int overwrite) {
    if (!path || !*path)
        return -TRM_BAD_ARGUMENT;
    try {
        return -CreateDatabase(path, keySpec, overwrite != 0);
    } catch (...) {
        return -TRM_IO_ERROR;
    }
}

// Mode 1 (read and write) is the only mode; a handle of 1 or more, or 0 on any failure.
int TRM_CALL trm_Open(const wchar_t* path, int mode) {
    if (!path || !*path || mode != 1)
        return 0;
    try {
        std::unique_ptr<Database> db = Database::Open(path);
        if (!db)
            return 0;
        std::lock_guard<std::mutex> hold(TableLock());
        int handle = NewHandle();
        Slots()[handle].db = std::move(db);
        return handle;
    } catch (...) {
        return 0;
    }
}

// 0 closed, TRM_NOT_OPEN for a handle that names no open database.
int TRM_CALL trm_Close(int handle) {
    std::lock_guard<std::mutex> hold(TableLock());
    return Slots().erase(handle) ? TRM_OK : TRM_NOT_OPEN;
}

// 1 when the handle names an open database, else 0; not a call on the handle, so trm_Result keeps.
int TRM_CALL trm_FileIsOpen(int handle) {
    std::lock_guard<std::mutex> hold(TableLock());
    return Slots().count(handle) ? 1 : 0;
}

// The result of the handle's last call: 0 when it succeeded.
int TRM_CALL trm_Result(int handle) {
    std::lock_guard<std::mutex> hold(TableLock());
    auto it = Slots().find(handle);
    return it == Slots().end() ? TRM_NOT_OPEN : it->second.result;
}

// 0 stored; TRM_KEY_PRESENT when a record has the key, which then becomes the current record.
int TRM_CALL trm_Insert(int handle, const char* record, int length) {
    return OnHandle(handle, [&](Database& db) {
        return ValidBytes(record, length) ? db.Insert(Bytes(record, length)) : TRM_BAD_ARGUMENT;
    });
}

// Replaces the current record, whose length and even key may change; 0 done, TRM_KEY_PRESENT when
// another record has the new key, TRM_NO_CURRENT when there is no current record (any more).
int TRM_CALL trm_Update(int handle, const char* record, int length) {
    return OnHandle(handle, [&](Database& db) {
        return ValidBytes(record, length) ? db.Update(Bytes(record, length)) : TRM_BAD_ARGUMENT;
    });
}

// Deletes the current record; 0 done. The place stays, so trm_GetNext goes on with the next record.
int TRM_CALL trm_Delete(int handle) {
    return OnHandle(handle, [](Database& db) { return db.Delete(); });
}

// The Get calls answer the record's length, or 0 with the reason in trm_Result: TRM_KEY_NOT_FOUND
// (GetEqual), TRM_END_OF_FILE (the others), TRM_NO_CURRENT (GetNext without a place). Finding
// nothing leaves no current record.
int TRM_CALL trm_GetEqual(int handle, int keyNumber, const char* key, int keyLength, char* buffer,
                          int capacity) {
    return Fetch(handle, keyNumber, Database::Seek::Equal, key, keyLength, buffer, capacity);
}

int TRM_CALL trm_GetEqualOrGreater(int handle, int keyNumber, const char* key, int keyLength,
                                   char* buffer, int capacity) {
    return Fetch(handle, keyNumber, Database::Seek::EqualOrGreater, key, keyLength, buffer, capacity);
}

int TRM_CALL trm_GetFirst(int handle, int keyNumber, char* buffer, int capacity) {
    return Fetch(handle, keyNumber, Database::Seek::First, nullptr, 0, buffer, capacity);
}

int TRM_CALL trm_GetNext(int handle, char* buffer, int capacity) {
    return Fetch(handle, 1, Database::Seek::Next, nullptr, 0, buffer, capacity);
}
