// User-interface texts, addressed by number, from the chosen language file.
#pragma once

#include <string>

int LoadLanguageTexts(const std::string& name);
