// Settings read at start-up. For now each returns its built-in default.
#include "app/virn.h"

int VIRN::GetWindowPlacementSetting() { return 0; }
int VIRN::GetMaximizeMainWindow() { return 0; }
int VIRN::GetAllowMultipleInstances() { return 0; }
int VIRN::GetStartInLastFolder() { return 1; }
std::string VIRN::GetLastFolder() { return {}; }
void VIRN::SetLastFolder(const std::string&) {}
int VIRN::GetReloadFilesAtStartup() { return 0; }
