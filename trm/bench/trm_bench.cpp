// Prints what the record manager costs on a database of many tool-sized records:
//   trm_bench [RECORDS]   (default 10000; the database is made in the temporary folder)
#include "trm/trm.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// Times four kinds of work through the trm_ calls on a database made anew: inserting records,
// storing one much longer record, walking all in key order, and repeated open, lookup and close.
// The first three share one handle, which is closed before the last, where each round opens its
// own. A failed create, insert or lookup ends the run with exit code 1.
constexpr int kRecordSize = 1344;
constexpr int kKeySize = 64;
constexpr int kOpenRounds = 50;

// Milliseconds from the performance counter: at 10,000,000 ticks a second, 25,000 ticks give 2.5.
// The frequency is fixed while the system runs, so it is read once.
double Now() {
    static LARGE_INTEGER frequency = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / frequency.QuadPart * 1000.0;
}

// Six padded digits make key order equal number order up to 999999; record 7 starts with "Tool
// 000007" and blanks up to 64 characters.
std::string Record(int i, char fill) {
    char name[32];
    std::snprintf(name, sizeof name, "Tool %06d", i);
    std::string r(kRecordSize, fill);
    std::string key = name;
    key.resize(kKeySize, ' ');
    return r.replace(0, kKeySize, key);
}

long long FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int count = argc > 1 ? std::wcstol(argv[1], nullptr, 10) : 10000;
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    std::wstring path = std::wstring(dir) + L"trm_bench.TRM";
    // A file left by an earlier run would distort the insert times.
    DeleteFileW(path.c_str());
    unsigned char keySpec[TRM_KEY_SPEC_SIZE] = {1, 1, 1, 'T', 'o', 'o', 'l', ' ', 'N', 'a', 'm', 'e'};
    for (int i = 12; i < 28; ++i)
        keySpec[i] = ' ';
    // ParseKeyDescription insists on these bytes, and on byte 30 staying zero from the
    // initializer; byte 31 is the key length.
    keySpec[28] = 1;
    keySpec[29] = 1;
    keySpec[31] = kKeySize;
    keySpec[32] = 2;
    if (trm_Create(path.c_str(), keySpec, 0) != 0)
        return std::fputs("cannot create the database\n", stderr), 1;

    int h = trm_Open(path.c_str(), 1);
    double t0 = Now();
    for (int i = 0; i < count; ++i) {
        std::string r = Record(i, 'x');
        if (trm_Insert(h, r.data(), kRecordSize) != 0)
            return std::fprintf(stderr, "insert %d failed: %d\n", i, trm_Result(h)), 1;
    }
    double t1 = Now();
    std::printf("insert %d records: %.0f ms (%.2f ms each), file %lld bytes\n", count, t1 - t0,
                (t1 - t0) / (count ? count : 1), FileSize(path));

    long long before = FileSize(path);
    std::string key = Record(count / 2, ' ').substr(0, kKeySize);
    // 1344 + 4000 = 5344 bytes under an unchanged key.
    std::string longer = Record(count / 2, 'y') + std::string(4000, 'z');
    t0 = Now();
    // The lookup makes the record current, which is the one trm_Update replaces.
    trm_GetEqual(h, 1, key.data(), kKeySize, nullptr, 0);
    int stored = trm_Update(h, longer.data(), static_cast<int>(longer.size()));
    t1 = Now();
    std::printf("store one longer record: %.2f ms (result %d), file %lld -> %lld bytes\n", t1 - t0, stored,
                before, FileSize(path));

    char buffer[kRecordSize];
    int listed = 0;
    t0 = Now();
    for (int n = trm_GetFirst(h, 1, buffer, kRecordSize); n > 0; n = trm_GetNext(h, buffer, kRecordSize))
        ++listed;
    t1 = Now();
    std::printf("list %d records: %.0f ms\n", listed, t1 - t0);
    trm_Close(h);

    double worst = 0, total = 0;
    for (int round = 0; round < kOpenRounds; ++round) {
        // The stride scatters the lookups: with 10000 records the rounds ask for 0, 7919, 5838 and
        // so on. The 11-character key matches because short keys are blank-padded.
        std::string k = Record((round * 7919) % (count ? count : 1), ' ').substr(0, 11);
        t0 = Now();
        int handle = trm_Open(path.c_str(), 1);
        int n = trm_GetEqual(handle, 1, k.data(), static_cast<int>(k.size()), buffer, kRecordSize);
        trm_Close(handle);
        double t = Now() - t0;
        // An empty database has nothing to find, so a miss counts as failure only when records
        // were asked for.
        if (n <= 0 && count > 0)
            return std::fputs("lookup failed\n", stderr), 1;
        total += t;
        worst = t > worst ? t : worst;
    }
    std::printf("open + GetEqual + close: %.2f ms average, %.2f ms worst of %d\n", total / kOpenRounds, worst,
                kOpenRounds);
    DeleteFileW(path.c_str());
    return 0;
}
