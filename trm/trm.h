// TRM.DLL: a keyed record store, one file and one key per database. Records and keys are byte
// text of any length; buffers belong to the caller. Every function answers an integer and never
// throws; a function that takes a handle records its result for trm_Result.
#pragma once

#include <wchar.h>

#define TRM_CALL __stdcall
#define TRM_KEY_SPEC_SIZE 33

#ifdef __cplusplus
extern "C" {
#endif

// Result codes
enum {
    TRM_OK = 0,
    TRM_BAD_ARGUMENT = 1,      // null pointer, negative length, bad key description or mode
    TRM_IO_ERROR = 2,          // the file could not be read or written
    TRM_NOT_OPEN = 3,          // the handle names no open database
    TRM_KEY_NOT_FOUND = 4,     // trm_GetEqual found no record with the key
    TRM_KEY_PRESENT = 5,       // a record with the key exists; it is now the current record
    TRM_BAD_KEY_NUMBER = 6,    // the only key is number 1
    TRM_NO_CURRENT = 8,        // no current record, or another handle deleted it meanwhile
    TRM_END_OF_FILE = 9,       // no record at or after the position asked for
    TRM_FILE_NOT_FOUND = 12,
    TRM_DAMAGED = 30,          // not a database of this library, or damaged
    TRM_FILE_EXISTS = 59,
    TRM_BUSY = 85              // other users kept the file locked past the wait
};

// Databases
int TRM_CALL trm_Create(const wchar_t* path, const unsigned char* keySpec, int overwrite);
int TRM_CALL trm_Open(const wchar_t* path, int mode);
int TRM_CALL trm_Close(int handle);
int TRM_CALL trm_FileIsOpen(int handle);
int TRM_CALL trm_Result(int handle);

// Writing: the record's key field is taken from the record itself
int TRM_CALL trm_Insert(int handle, const char* record, int length);
int TRM_CALL trm_Update(int handle, const char* record, int length);
int TRM_CALL trm_Delete(int handle);

// Reading: each answers the record's whole length (0 when none, see trm_Result), copies at most
// capacity bytes and makes the record current. The key is a record's first bytes, so a record that
// did not fit is read whole by trm_GetEqual with those bytes as the key.
int TRM_CALL trm_GetEqual(int handle, int keyNumber, const char* key, int keyLength, char* buffer,
                          int capacity);
int TRM_CALL trm_GetEqualOrGreater(int handle, int keyNumber, const char* key, int keyLength,
                                   char* buffer, int capacity);
int TRM_CALL trm_GetFirst(int handle, int keyNumber, char* buffer, int capacity);
int TRM_CALL trm_GetNext(int handle, char* buffer, int capacity);

#ifdef __cplusplus
}
#endif
