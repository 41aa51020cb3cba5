// A record-manager database opened for reading and closed with its holder; records come back
// whole as byte text, "" when there is none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class RecordDatabase {
public:
    explicit RecordDatabase(const std::wstring& path) noexcept;
    ~RecordDatabase();
    RecordDatabase(const RecordDatabase&) = delete;
    RecordDatabase& operator=(const RecordDatabase&) = delete;

    explicit operator bool() const noexcept { return handle_ > 0; }
    std::string GetEqualOrGreater(std::string_view key);
    std::string GetNext();

private:
    std::string Take(int length);

    int handle_ = 0;
    std::vector<char> buffer_;
};
