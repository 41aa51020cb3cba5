// Second process for the record manager's tests:
//   trm_test_child insert DATABASE KEY     insert one record KEY, exit with the result
//   trm_test_child store DATABASE NAME N   store N backups (distinct keys NAME1..NAMEN and the
//                                          shared key SHARED), exit with the first failure or 0
//   trm_test_child churn DATABASE EVENT    rewrite records forever; EVENT is set after each write
#include "trm/tests/churn_record.h"
#include "trm/trm.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace {

std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text; ++text)
        out += static_cast<char>(*text);
    return out;
}

// Store or replace, as the editor keeps its backups.
int StoreBackup(int h, const std::string& record) {
    int r = trm_Insert(h, record.data(), static_cast<int>(record.size()));
    if (r != TRM_KEY_PRESENT)
        return r;
    trm_GetEqual(h, 1, record.data(), kChurnKeySize, nullptr, 0);
    r = trm_Result(h);
    return r == 0 ? trm_Update(h, record.data(), static_cast<int>(record.size())) : r;
}

int Store(int h, const std::string& name, int count) {
    for (int i = 1; i <= count; ++i) {
        std::string text = name + " save " + std::to_string(i);
        if (int r = StoreBackup(h, ChurnRecord(name + std::to_string(i), text)))
            return r;
        if (int r = StoreBackup(h, ChurnRecord("SHARED", text)))
            return r;
    }
    return 0;
}

// Every pass rewrites all records with the next version, so a torn write would show. Versions go
// on from those stored, so the tests can tell a lost write.
int Churn(int h, HANDLE started) {
    std::string first(1 << 20, '\0');
    int length = trm_GetEqual(h, 1, "CHURN0", 6, first.data(), static_cast<int>(first.size()));
    first.resize(length);
    for (int version = std::max(ChurnVersion(first), 0) + 1;; ++version) {
        for (int i = 0; i < kChurnRecords; ++i) {
            std::string record = ChurnPayload(i, version);
            if (int r = StoreBackup(h, record))
                return r;
            SetEvent(started);
        }
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4)
        return 100;
    std::wstring mode = argv[1];
    int h = trm_Open(argv[2], 1);
    if (!h)
        return 101;
    int result = 102;
    if (mode == L"insert") {
        std::string record = ChurnRecord(Narrow(argv[3]), "from the child");
        result = trm_Insert(h, record.data(), static_cast<int>(record.size()));
    } else if (mode == L"store" && argc == 5) {
        result = Store(h, Narrow(argv[3]), _wtoi(argv[4]));
    } else if (mode == L"churn") {
        HANDLE started = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[3]);
        result = started ? Churn(h, started) : 103;
    }
    trm_Close(h);
    return result;
}
