// Portable rules of the control makers.
#include "framework/maker_rules.h"

#include "framework/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kAskForDefault = 0xFFFFFFFFu;

bool IsDefault(std::uint32_t value) { return value == 0 || value == kAskForDefault; }

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        std::size_t comma = text.find(',');
        fields.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos)
            return fields;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

// 0 or -1 asks for the default; a few makers also accept single style bits that are added to
// their default (a flat or default button, the first radio button of a group). Every control is
// a child window.
std::uint32_t ResolveMakerStyle(std::uint32_t style, std::uint32_t defaultStyle,
                                std::initializer_list<std::uint32_t> addedToDefault) {
    if (IsDefault(style))
        style = defaultStyle;
    else if (std::find(addedToDefault.begin(), addedToDefault.end(), style) != addedToDefault.end())
        style |= defaultStyle;
    return style | kChildStyleBit;
}

// Where a maker has no extended default, -1 becomes 0 and 0 stays 0 alike.
std::uint32_t ResolveMakerExStyle(std::uint32_t exStyle, std::uint32_t defaultExStyle) {
    return IsDefault(exStyle) ? defaultExStyle : exStyle;
}

// Leading blanks, a sign, digits and a fraction; text without digits gives 0. This is the piece of
// the program's number rule that widths and resource numbers use.
double ReadLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    double sign = 1.0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-')
            sign = -1.0;
        ++i;
    }
    double value = 0.0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10.0 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double place = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, place /= 10.0)
            value += (text[i] - '0') * place;
    }
    return sign * value;
}

// Right edges of the status fields for SB_SETPARTS: widths add up from the left; a width below 1 makes
// its part reach the bar's right end (-1). A single field means simple mode, so no edges.
std::vector<int> StatusPartEdges(std::string_view widths, float scale) {
    std::vector<std::string_view> fields = SplitAtCommas(widths);
    std::vector<int> edges;
    if (fields.size() < 2)
        return edges;
    double first = ReadLeadingNumber(fields[0]);
    edges.push_back(RoundHalfEven(first < 1.0 ? first : first * scale));
    for (std::size_t i = 1; i < fields.size(); ++i) {
        double width = ReadLeadingNumber(fields[i]);
        edges.push_back(width < 1.0 ? -1 : RoundHalfEven(edges.back() + width * scale));
    }
    return edges;
}

std::wstring LiteralAmpersands(std::wstring_view text) {
    std::wstring shown;
    shown.reserve(text.size());
    for (wchar_t c : text) {
        shown += c;
        if (c == L'&')
            shown += L'&';
    }
    return shown;
}
