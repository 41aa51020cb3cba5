// Entry of the editor program.
#include "shell/startup/startup.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    return RunEditor(instance, showCommand);
}
