// Byte-text rules of opening and saving documents.
#include "shell/documents/document_text.h"

#include <initializer_list>

// The first two bytes compared directly, so a file of 0 or 1 byte is simply not UTF-16.
bool HasUtf16Mark(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xFE;
}

// Little-endian code units of the bytes. A lone last byte becomes a unit of its own (high byte 0)
// rather than being dropped, so no byte of the file is lost.
std::wstring Utf16CodeUnits(std::string_view bytes) {
    std::wstring units;
    units.reserve((bytes.size() + 1) / 2);
    for (size_t i = 0; i < bytes.size(); i += 2) {
        unsigned low = static_cast<unsigned char>(bytes[i]);
        unsigned high = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        units += static_cast<wchar_t>(low | (high << 8));
    }
    return units;
}

// Blanks and tabs directly before a CR go, however many and in any mix: the fixed point of
// replacing blank+CR and TAB+CR by CR. A lone LF or the end of the text protects them.
std::string TrimTrailingBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\r') {
            while (!out.empty() && (out.back() == ' ' || out.back() == '\t'))
                out.pop_back();
        }
        out += c;
    }
    return out;
}

// Hour, minute and second written without leading zeros and read back as one number
// (14:05:09 gives 1459). Different times can share a stamp; only equality is ever tested.
unsigned FileTimeStamp(int hour, int minute, int second) {
    unsigned stamp = 0;
    for (int part : {hour, minute, second}) {
        unsigned value = part < 0 ? 0u : static_cast<unsigned>(part);
        unsigned shift = 10;
        while (value >= shift)
            shift *= 10;
        stamp = stamp * shift + value;
    }
    return stamp;
}
