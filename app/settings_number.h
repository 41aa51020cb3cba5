// The text-to-number rule of stored numbers: leading blanks, a sign, digits, a fraction, an
// exponent, or a radix prefix "&H", "&B", "&O"; text without digits gives 0, never an error.
#pragma once

#include <string_view>

double TextToNumber(std::string_view text);
int TextToInteger(std::string_view text);  // rounded, ties to even; saturates at the 32-bit bounds
