// Saved state of the last run: not kept yet, so nothing is restored.
#include "app/virn.h"

void VIRN::RestoreWindowPlacement(HWND) {}
void VIRN::RestoreFileSet() {}
