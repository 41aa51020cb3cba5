// The frame's normal rectangle in "Window placement" of the settings file.
#include "app/virn.h"

#include "app/saved_state_rules.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"

namespace {

// Carries the frame's normal rectangle between the window and four settings entries. Restoring
// reads the edges as text, lets PlaceFrame fit them to the current screens and hands the result
// back to the window; saving writes the edges as decimal numbers. Both directions index the edges
// as left, right, top, bottom, unlike the left, top, right, bottom of RECT.
const wchar_t kSection[] = L"Window placement";
const wchar_t* const kEdges[] = {L"Left", L"Right", L"Top", L"Bottom"};

// The order here must match kEdges, or an edge is saved under another one's key.
LONG* EdgesOf(RECT& r, int i) {
    LONG* edges[] = {&r.left, &r.right, &r.top, &r.bottom};
    return edges[i];
}

PlacementRect FromRect(const RECT& r) {
    return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
            static_cast<int>(r.bottom)};
}

// The work area, the screens and the frame's own minimum size, which the frame answers.
PlacementLimits LimitsOf(HWND frame) {
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The origin is negative when a screen lies left of or above the primary one, so the far edges
    // are origin plus size.
    const int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    MINMAXINFO sizes = {};
    SendMessageW(frame, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&sizes));
    return {FromRect(work),
            {x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN), y + GetSystemMetrics(SM_CYVIRTUALSCREEN)},
            static_cast<int>(sizes.ptMinTrackSize.x), static_cast<int>(sizes.ptMinTrackSize.y)};
}

}  // namespace

void VIRN::RestoreWindowPlacement(HWND frame) {
    WINDOWPLACEMENT placement = {};
    // GetWindowPlacement requires the length to be set beforehand.
    placement.length = sizeof placement;
    if (!GetWindowPlacement(frame, &placement))
        return;
    StoredPlacement stored;
    std::string* texts[] = {&stored.left, &stored.right, &stored.top, &stored.bottom};
    for (int i = 0; i < 4; ++i)
        *texts[i] = WideToAnsi(IniReadString(settingsFilePath_, kSection, kEdges[i], L""));
    PlacementRect placed = PlaceFrame(FromRect(placement.rcNormalPosition), stored, LimitsOf(frame));
    placement.rcNormalPosition = {placed.left, placed.top, placed.right, placed.bottom};
    // The show state read above goes back unchanged; only the normal rectangle differs.
    SetWindowPlacement(frame, &placement);
}

// The normal rectangle is the restored one, so a maximized or minimized frame does not store its
// momentary size.
void VIRN::SaveWindowPlacement(HWND frame) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(frame, &placement))
        return;
    for (int i = 0; i < 4; ++i)
        IniWriteString(settingsFilePath_, kSection, kEdges[i],
                       std::to_wstring(*EdgesOf(placement.rcNormalPosition, i)));
}
