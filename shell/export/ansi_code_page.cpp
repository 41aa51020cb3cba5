// The system's ANSI code page behind a seam, so that tests can stand for a Cyrillic or Japanese
// system on any machine.
#include "shell/export/ansi_code_page.h"

#include <windows.h>

namespace {

unsigned testCodePage = 0;

}  // namespace

unsigned SystemAnsiCodePage() { return testCodePage ? testCodePage : GetACP(); }

void SetSystemAnsiCodePage(unsigned codePage) { testCodePage = codePage; }
