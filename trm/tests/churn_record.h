// Records that the tests and their second process both build and check.
#pragma once

#include <cstdio>
#include <string>

constexpr int kChurnKeySize = 20;
constexpr int kChurnRecords = 4;

inline std::string ChurnRecord(std::string key, const std::string& text) {
    key.resize(kChurnKeySize, ' ');
    return key + text;
}

// Version v of record i: its length and every body byte follow from v, so a record mixed from two
// writes, or cut short, does not pass ChurnRecordIsWhole.
inline std::string ChurnPayload(int i, int version) {
    char head[32];
    std::snprintf(head, sizeof head, "v%08d;", version);
    size_t body = 100000 + static_cast<size_t>(version % 7) * 300007;
    std::string fill(body, static_cast<char>('A' + version % 26));
    return ChurnRecord("CHURN" + std::to_string(i), head + fill);
}

inline int ChurnVersion(const std::string& record) {
    int version = -1;
    if (record.size() > kChurnKeySize + 10)
        std::sscanf(record.c_str() + kChurnKeySize, "v%08d;", &version);
    return version;
}

inline bool ChurnRecordIsWhole(const std::string& record, int i) {
    int version = ChurnVersion(record);
    return version > 0 && record == ChurnPayload(i, version);
}
