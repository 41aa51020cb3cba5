// Shows nothing: the code-tips database is not read yet.
#include "editing/pending_code_tips.h"

void ShowCodeTipAtCaret() {}
