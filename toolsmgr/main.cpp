// Entry of the tools manager program.
#include "toolsmgr/tools_main.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    return ToolsManagerMain(instance, showCommand);
}
