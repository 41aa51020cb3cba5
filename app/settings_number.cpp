// The number rule: the longest leading part that forms a number counts, the rest is ignored.
#include "app/settings_number.h"

#include "framework/rounding.h"

#include <cstdlib>
#include <string>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

int RadixOf(char letter) {
    switch (letter) {
    case 'H': case 'h': return 16;
    case 'B': case 'b': return 2;
    case 'O': case 'o': return 8;
    default: return 0;
    }
}

// Digits after "&H", "&B" or "&O"; a huge value grows past the 32-bit range and saturates later.
double RadixNumber(std::string_view digits, int radix) {
    double value = 0;
    for (char c : digits) {
        int d = DigitValue(c);
        if (d >= radix)
            break;
        value = value * radix + d;
    }
    return value;
}

// Length of the decimal number at the start of `text` (sign, digits, fraction, exponent), or 0
// when it holds no digit.
size_t DecimalLength(std::string_view text) {
    size_t i = 0, digits = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

}  // namespace

double TextToNumber(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    text.remove_prefix(start);
    if (text.size() >= 2 && text[0] == '&') {
        int radix = RadixOf(text[1]);
        return radix ? RadixNumber(text.substr(2), radix) : 0;
    }
    size_t n = DecimalLength(text);
    if (n == 0)
        return 0;
    std::string number(text.substr(0, n));
    return std::strtod(number.c_str(), nullptr);  // correctly rounded; overflow gives +-HUGE_VAL
}

int TextToInteger(std::string_view text) { return RoundHalfEven(TextToNumber(text)); }
