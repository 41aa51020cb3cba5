// Key description and key comparison form.
#include "trm/key.h"

// Checks every fixed byte, so that a description built one byte off is refused, not misread. The
// key must start the record: then any caller can read a record again by its first bytes.
bool ParseKeyDescription(const unsigned char* description, KeyField* field) {
    if (!description)
        return false;
    if (description[0] != 1 || description[1] != 1 || description[2] != 1 || description[28] != 1 || description[29] != 1 || description[30] != 0 ||
        description[32] != 2 || description[31] == 0)
        return false;
    field->length = description[31];
    return true;
}

// Letters fold to upper case (ASCII only, so every process orders alike, whatever its code page);
// the key is cut or blank-padded to the field's length, so short keys match padded fields.
std::string NormalizeKey(std::string_view key, int length) {
    std::string out(static_cast<size_t>(length), ' ');
    size_t n = key.size() < out.size() ? key.size() : out.size();
    for (size_t i = 0; i < n; ++i) {
        char c = key[i];
        out[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}

std::string RecordKey(std::string_view record, const KeyField& field) {
    return NormalizeKey(record, field.length);
}
