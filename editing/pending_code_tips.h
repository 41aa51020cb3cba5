// Stand-in for the code tip shown when "(" is typed, until the code-tips module replaces it.
#pragma once

void ShowCodeTipAtCaret();
