// trmtool: lists, exports, imports and creates record-manager databases from the command line.
#include "trm/tool/record_text.h"
#include "trm/trm.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Runs one database command per process and turns its outcome into the exit code. The entry point
// picks a command by name and exact argument count, and anything else prints this text. List and
// export share one walk over the records in key order and differ only in what they do with each
// record. Import works the other way: it splits and decodes the whole text file in memory, and
// only then opens the database and stores record by record. Results go to stdout and errors to
// stderr.
const char kUsage[] =
    "Usage:\n"
    "  trmtool create DATABASE KEYNAME KEYLENGTH   make an empty database whose key is the first\n"
    "                                             KEYLENGTH (1-255) bytes of each record\n"
    "  trmtool list DATABASE                      one line per record in key order: its length,\n"
    "                                             a tab and its first 64 bytes in record text\n"
    "  trmtool export DATABASE FILE               write every record to FILE in record text\n"
    "  trmtool import DATABASE FILE               store every record of FILE; a record whose key\n"
    "                                             is present replaces the stored one\n"
    "\n"
    "Record text: one record a line, lines ending in CR LF, LF or CR. A byte from 0x20 to 0x7E\n"
    "stands for itself except the backslash; other bytes are written \\xHH (two hex digits),\n"
    "and \\\\, \\t, \\r, \\n stand for a backslash, TAB, CR and LF. Empty lines and lines\n"
    "beginning with # are skipped (a record beginning with # starts with \\x23), and export writes\n"
    "a record's last blank as \\x20 so that editors keep trailing blanks. Records are bytes in\n"
    "the file's own code page, stored unchanged; a key matches in any letter case.\n"
    "\n"
    "Exit code: 0 done, 1 failed, 2 wrong usage. Import checks the whole file first and stores\n"
    "nothing when a line is malformed; a failed store stops it, the records before stay stored.\n";

// Counted in record bytes before encoding, so the printed text can be longer: 64 zero bytes print
// as 256 characters.
constexpr int kListBytes = 64;

// Owns one open handle for the length of a command. A failed open leaves handle at 0, which
// callers must check before any other call.
struct Database {
    int handle = 0;
    explicit Database(const wchar_t* path) : handle(trm_Open(path, 1)) {}
    ~Database() {
        if (handle)
            trm_Close(handle);
    }
    // A copy would close the same handle a second time.
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
};

// Converts to the ANSI code page. The length -1 makes the count include the terminating null, so
// "abc" gives 4 and the last byte is dropped again; a failed conversion gives an empty string.
std::string Narrow(const wchar_t* text) {
    int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n : 1, '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, out.data(), n, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

// Returns 1, the exit code for failure, so a command can report and leave in one statement.
// Callers pass 0 where they have no result code, as after a failed open.
int Fail(const char* what, const wchar_t* path, int code) {
    std::fprintf(stderr, "trmtool: %s %s (result %d)\n", what, Narrow(path).c_str(), code);
    return 1;
}

// Appends to bytes without clearing it, and may leave a part of the file there when it answers
// false.
bool ReadFileBytes(const wchar_t* path, std::string* bytes) {
    FILE* f = _wfopen(path, L"rb");
    if (!f)
        return false;
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes->append(chunk, n);
    // fread gives 0 both at the end of the file and on an error; only ferror tells them apart.
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Reads the record a Get call answered, again by its key when it did not fit the buffer.
bool TakeRecord(int handle, int length, std::vector<char>& buffer, std::string* record) {
    // 0 means either the end or a failure; EachRecord tells which from trm_Result.
    if (length <= 0)
        return false;
    // A Get call answers the full length even when it copied only what fits. For a record of 70000
    // bytes the buffer holds the first 65536, which include the key, so they are copied out as the
    // search key before the buffer grows and is overwritten.
    if (static_cast<size_t>(length) > buffer.size()) {
        std::string key(buffer.data(), buffer.size());
        buffer.resize(length);
        length = trm_GetEqual(handle, 1, key.data(), static_cast<int>(key.size()), buffer.data(), length);
        // No file lock is held between the two calls, so the record may have gone or grown in the
        // meantime; either way the walk ends as an error.
        if (length <= 0 || static_cast<size_t>(length) > buffer.size())
            return false;
    }
    record->assign(buffer.data(), length);
    return true;
}

// Calls visit for every record in key order; false when the listing stopped on an error.
template <class Visit>
bool EachRecord(int handle, Visit visit) {
    // TakeRecord may enlarge this buffer, and it stays enlarged for later records, so data() and
    // size() must be read anew for each call.
    std::vector<char> buffer(65536);
    std::string record;
    int length = trm_GetFirst(handle, 1, buffer.data(), static_cast<int>(buffer.size()));
    while (TakeRecord(handle, length, buffer, &record)) {
        if (!visit(record))
            return false;
        length = trm_GetNext(handle, buffer.data(), static_cast<int>(buffer.size()));
    }
    // The loop also ends on errors, and only this result marks a complete walk. An empty database
    // gives it at once, so that counts as success with no visits.
    return trm_Result(handle) == TRM_END_OF_FILE;
}

int Create(const wchar_t* path, const wchar_t* keyName, const wchar_t* keyLength) {
    wchar_t* end = nullptr;
    long length = std::wcstol(keyLength, &end, 10);
    std::string name = Narrow(keyName);
    // Trailing characters as in "8x" leave *end nonzero, and an empty length parses as 0. The name
    // is measured in bytes after conversion; its limit also keeps the subtraction in the padding
    // below from wrapping.
    if (*end || length < 1 || length > 255 || name.size() > 25) {
        std::fputs("trmtool: the key name holds at most 25 bytes and the key length is 1 to 255\n", stderr);
        return 2;
    }
    // Bytes not set here or below stay zero. The name fills bytes 3 to 27, padded with blanks.
    unsigned char keySpec[TRM_KEY_SPEC_SIZE] = {1, 1, 1};
    std::string padded = name + std::string(25 - name.size(), ' ');
    std::copy(padded.begin(), padded.end(), keySpec + 3);
    keySpec[28] = 1;
    keySpec[29] = 1;
    // The length is stored in this single byte, hence the limit of 255.
    keySpec[31] = static_cast<unsigned char>(length);
    keySpec[32] = 2;
    // With overwrite 0 an existing file is kept and the call fails. The answer is a negated code,
    // so it is negated back for the message.
    int result = trm_Create(path, keySpec, 0);
    return result == 0 ? 0 : Fail("cannot create", path, -result);
}

int List(const wchar_t* path) {
    Database db(path);
    if (!db.handle)
        return Fail("cannot open", path, 0);
    bool ok = EachRecord(db.handle, [](const std::string& record) {
        std::string start = record.substr(0, kListBytes);
        // Blanks are dropped before encoding, or the last one would print as \x20. For an
        // all-blank start, npos + 1 is 0 and everything is erased.
        start.erase(start.find_last_not_of(' ') + 1);
        std::printf("%u\t%s\n", static_cast<unsigned>(record.size()), EncodeRecordLine(start).c_str());
        return true;
    });
    return ok ? 0 : Fail("cannot read", path, trm_Result(db.handle));
}

int Export(const wchar_t* path, const wchar_t* file) {
    Database db(path);
    if (!db.handle)
        return Fail("cannot open", path, 0);
    // Opened after the database, so a wrong database path does not empty an existing file. Binary
    // mode keeps the written CR LF as it is.
    FILE* out = _wfopen(file, L"wb");
    if (!out)
        return Fail("cannot write", file, 0);
    int count = 0;
    bool ok = EachRecord(db.handle, [&](const std::string& record) {
        std::string line = EncodeRecordLine(record) + "\r\n";
        ++count;
        return std::fwrite(line.data(), 1, line.size(), out) == line.size();
    });
    // fclose stands first so that it runs even after a failed walk, and its result counts because
    // buffered bytes may be written only now.
    ok = (std::fclose(out) == 0) && ok;
    if (!ok)
        return Fail("cannot export", path, trm_Result(db.handle));
    std::printf("%d records exported\n", count);
    return 0;
}

int Import(const wchar_t* path, const wchar_t* file) {
    std::string bytes;
    if (!ReadFileBytes(file, &bytes))
        return Fail("cannot read", file, 0);
    std::vector<RecordLine> lines = SplitRecordLines(bytes);
    // Runs parallel to lines: the same index gives the line number for a message about a failed
    // store.
    std::vector<std::string> records(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!DecodeRecordLine(lines[i].text, &records[i])) {
            std::fprintf(stderr, "trmtool: %s:%d: malformed escape; nothing stored\n", Narrow(file).c_str(),
                         lines[i].lineNumber);
            return 1;
        }
    }
    Database db(path);
    if (!db.handle)
        return Fail("cannot open", path, 0);
    int stored = 0, replaced = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string& r = records[i];
        int length = static_cast<int>(r.size());
        // Insert is tried first and its result decides between storing and replacing. Two lines
        // with the same new key therefore count as one stored and one replaced, and the later line
        // wins.
        int result = trm_Insert(db.handle, r.data(), length);
        bool replace = result == TRM_KEY_PRESENT;  // the present record is now current
        if (replace)
            result = trm_Update(db.handle, r.data(), length);
        if (result != 0) {
            std::fprintf(stderr, "trmtool: %s:%d: store failed (result %d)\n", Narrow(file).c_str(),
                         lines[i].lineNumber, result);
            return 1;
        }
        ++(replace ? replaced : stored);
    }
    std::printf("%d records stored, %d replaced\n", stored, replaced);
    return 0;
}

}  // namespace

// argc includes the program name, so create with its three arguments needs 5. A known command with
// a wrong count falls through to the usage text.
int wmain(int argc, wchar_t** argv) {
    std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"create" && argc == 5)
        return Create(argv[2], argv[3], argv[4]);
    if (command == L"list" && argc == 3)
        return List(argv[2]);
    if (command == L"export" && argc == 4)
        return Export(argv[2], argv[3]);
    if (command == L"import" && argc == 4)
        return Import(argv[2], argv[3]);
    bool help = command == L"--help" || command == L"-h" || command == L"/?";
    // Requested help is normal output with exit code 0; otherwise the same text is an error with
    // code 2.
    std::fputs(kUsage, help ? stdout : stderr);
    return help ? 0 : 2;
}
