// Keyword files are not read yet: the lists stay empty.
#include "editing/keyword_lists.h"

void LoadBasicKeywordLists(HWND) {}
