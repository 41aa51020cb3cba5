// Document window procedure: the framework's default MDI child handling for now.
#include "shell/document_window.h"

#include "framework/narvo.h"

LRESULT CALLBACK EditorChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultMdiChildProc(window, message, wParam, lParam);
}
