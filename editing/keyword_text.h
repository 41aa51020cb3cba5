// Keyword files as byte text: the kept lines and the blank-separated word list built from them.
#pragma once

#include <string>
#include <string_view>

bool IsKeywordLine(std::string_view line);
std::string KeywordFileWords(std::string_view data);
