// A record longer than the buffer is read again whole by its first bytes, which hold its key.
#include "editing/record_database.h"

#include "trm/trm.h"

namespace {
// A starting size, not a limit: Take enlarges the buffer for a longer record and it never shrinks
// again.
constexpr size_t kFirstCapacity = 4096;
}  // namespace

// A failed open does not throw; a handle that is not positive makes the object test false and
// every read return "".
RecordDatabase::RecordDatabase(const std::wstring& path) noexcept
    : handle_(trm_Open(path.c_str(), 1)), buffer_(kFirstCapacity) {}

RecordDatabase::~RecordDatabase() {
    if (handle_ > 0)
        trm_Close(handle_);
}

std::string RecordDatabase::GetEqualOrGreater(std::string_view key) {
    if (handle_ <= 0)
        return std::string();
    return Take(trm_GetEqualOrGreater(handle_, 1, key.data(), static_cast<int>(key.size()),
                                      buffer_.data(), static_cast<int>(buffer_.size())));
}

std::string RecordDatabase::GetNext() {
    if (handle_ <= 0)
        return std::string();
    return Take(trm_GetNext(handle_, buffer_.data(), static_cast<int>(buffer_.size())));
}

// Takes the length reported by a read. With the first capacity, a length of 5000 keeps the 4096
// bytes already read, grows the buffer to 5000 and reads again.
std::string RecordDatabase::Take(int length) {
    if (length <= 0)
        return std::string();
    if (static_cast<size_t>(length) > buffer_.size()) {
        // Copied out first, because the second read writes into buffer_ while it still needs these
        // bytes as its key.
        std::string start(buffer_.data(), buffer_.size());
        buffer_.resize(static_cast<size_t>(length));
        length = trm_GetEqual(handle_, 1, start.data(), static_cast<int>(start.size()), buffer_.data(),
                              static_cast<int>(buffer_.size()));
        // The second length is checked as well, so a failed read or a still longer record gives ""
        // and not a partial one.
        if (length <= 0 || static_cast<size_t>(length) > buffer_.size())
            return std::string();
    }
    return std::string(buffer_.data(), static_cast<size_t>(length));
}
