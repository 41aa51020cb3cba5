// User-interface texts, addressed by number, from the chosen language file; the language's name.
#pragma once

#include <string>
#include <vector>

// Element n holds text n of the loaded file (element 0 stays empty); empty before any load.
extern std::vector<std::string> UiText;
// The chosen language file's name without its last four characters ("English").
extern std::string CurrentLanguageName;

const std::string& UiTextOf(int number);  // the empty text for numbers the file does not reach
std::wstring UiTextWide(int number);

// 1: the named language loaded; 0: another file loaded ("lang.ini"'s, or "English.lng");
// -1: no file found, the texts stay as they were.
int LoadLanguageTexts(const std::string& name);
