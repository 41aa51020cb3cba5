// Printable ASCII stands for itself; every other byte is an escape, so a line holds any record.
#include "trm/tool/record_text.h"

namespace {

const char kHex[] = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

void AppendHex(std::string& out, unsigned char c) {
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

}  // namespace

// A leading '#' would read back as a comment, and editors drop trailing blanks: both are escaped.
std::string EncodeRecordLine(std::string_view record) {
    std::string out;
    for (size_t i = 0; i < record.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(record[i]);
        bool edge = (i == 0 && c == '#') || (i + 1 == record.size() && c == ' ');
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c < 0x20 || c > 0x7E || edge)
            AppendHex(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

bool DecodeRecordLine(std::string_view line, std::string* record) {
    record->clear();
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
            *record += line[i];
            continue;
        }
        if (++i == line.size())
            return false;
        switch (line[i]) {
        case '\\': *record += '\\'; break;
        case 't': *record += '\t'; break;
        case 'r': *record += '\r'; break;
        case 'n': *record += '\n'; break;
        case 'x': {
            int high = i + 1 < line.size() ? HexValue(line[i + 1]) : -1;
            int low = i + 2 < line.size() ? HexValue(line[i + 2]) : -1;
            if (high < 0 || low < 0)
                return false;
            *record += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

// Lines end at CR, LF or CR LF; empty lines and lines beginning with '#' hold no record.
std::vector<RecordLine> SplitRecordLines(std::string_view file) {
    std::vector<RecordLine> lines;
    int number = 1;
    size_t start = 0;
    while (start < file.size()) {
        size_t end = file.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = file.size();
        std::string_view line = file.substr(start, end - start);
        if (!line.empty() && line[0] != '#')
            lines.push_back({number, std::string(line)});
        start = end + (file.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++number;
    }
    return lines;
}
