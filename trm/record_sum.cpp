// CRC-32 (the polynomial of zip and PNG), table-driven.
#include "trm/record_sum.h"

#include <array>

// Folds the bytes one by one into a 32-bit remainder through a table built on the first call;
// empty input gives 0, and "123456789" gives 0xCBF43926.
std::uint32_t RecordSum(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes)
        c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}
