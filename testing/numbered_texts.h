// User-interface texts that name their own numbers ("T42"), so that a test can tell which text
// a message, caption or filter was built from.
#pragma once

#include "app/language.h"

#include <string>

inline void UseNumberedTexts() {
    UiText.assign(451, std::string());
    for (int n = 1; n <= 450; ++n)
        UiText[static_cast<size_t>(n)] = "T" + std::to_string(n);
}
