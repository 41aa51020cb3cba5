// Language files are not read yet: every text stays empty and the load reports nothing loaded.
#include "app/language.h"

int LoadLanguageTexts(const std::string&) { return -1; }
