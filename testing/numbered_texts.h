// User-interface texts that name their own numbers ("T42"), so that a test can tell which text
// a message, caption or filter was built from.
#pragma once

#include "app/language.h"

#include <string>

// Every number the language file holds, and room beyond its last line.
inline void UseNumberedTexts() {
    constexpr int kLastNumber = 600;
    UiText.assign(kLastNumber + 1, std::string());
    for (int n = 1; n <= kLastNumber; ++n)
        UiText[static_cast<size_t>(n)] = "T" + std::to_string(n);
}
