// The code page of the pages of documents that are not UTF-8: the system's ANSI code page.
#pragma once

// GetACP, unless a test put another in front.
unsigned SystemAnsiCodePage();
// Seam for tests: the code page SystemAnsiCodePage gives; 0 goes back to the system's.
void SetSystemAnsiCodePage(unsigned codePage);
