// What the fuzz targets share: cutting one input into the arguments of a reader, and the check
// that stops the run when a reader breaks its promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Every target is one libFuzzer entry point; the replay program calls the same one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// An input as a few leading option bytes and then parts, each ended by kPartEnd (the seeds are
// text files, so the separator is a line of its own).
inline constexpr std::string_view kPartEnd = "\n----\n";

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    // The next byte, 0 when none is left.
    unsigned Byte() {
        if (rest_.empty())
            return 0;
        unsigned char c = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        return c;
    }
    // A number from lo to hi, out of one byte.
    int Number(int lo, int hi) { return lo + static_cast<int>(Byte() % unsigned(hi - lo + 1)); }
    bool Flag() { return (Byte() & 1) != 0; }
    // Up to the next separator (or the end).
    std::string_view Part() {
        std::size_t end = rest_.find(kPartEnd);
        std::string_view part = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + kPartEnd.size());
        return part;
    }
    std::string_view Rest() {
        std::string_view all = rest_;
        rest_ = {};
        return all;
    }

private:
    std::string_view rest_;
};

// A broken promise is a finding: say which, and abort so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                              \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, \
                         __LINE__);                                                        \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)
