// Stand-in of the message-box designer: leaves a text on the clipboard and ends with the exit
// code it was built with (254 asks the editor to paste).
#include <windows.h>

#include <cstring>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const char text[] = "MessageBox(0, \"designed\")";
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof(text))) {
            std::memcpy(GlobalLock(memory), text, sizeof(text));
            GlobalUnlock(memory);
            SetClipboardData(CF_TEXT, memory);
        }
        CloseClipboard();
    }
    return VELMAR_EXIT_CODE;
}
