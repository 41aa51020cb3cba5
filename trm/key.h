// The one key of a database: where it sits in a record and the form in which keys are compared.
#pragma once

#include <string>
#include <string_view>

struct KeyField {
    int length = 0;  // the key is the record's first bytes
};

bool ParseKeyDescription(const unsigned char* description, KeyField* field);
std::string NormalizeKey(std::string_view key, int length);
std::string RecordKey(std::string_view record, const KeyField& field);
