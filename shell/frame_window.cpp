// Frame window: opens the command-line files once the loop runs; everything else is the
// framework's default frame handling (close, MDI forwarding, quit on destroy).
#include "shell/frame_window.h"

#include "framework/narvo.h"
#include "shell/command_line.h"
#include "shell/ids.h"

LRESULT CALLBACK FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == UM_OPEN_COMMAND_LINE_FILES) {
        HandOverCommandLine(window);
        return 0;
    }
    return DefaultFrameProc(window, message, wParam, lParam);
}
