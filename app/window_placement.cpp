// The frame's normal rectangle in "Window placement" of the settings file.
#include "app/virn.h"

#include "app/saved_state_rules.h"
#include "app/settings_number.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"

namespace {

// Carries the frame's restored rectangle from one session to the next, one settings key per edge.
// Saving writes the four edges. Restoring reads them over the rectangle that Windows reports,
// applies the result, then fits it to the work area and applies it again.
const wchar_t kSection[] = L"Window placement";
const wchar_t* const kEdges[] = {L"Left", L"Right", L"Top", L"Bottom"};

// Follows the order of kEdges, not RECT's own left, top, right, bottom: index 1 is the right edge
// in both.
LONG* EdgesOf(RECT& r, int i) {
    LONG* edges[] = {&r.left, &r.right, &r.top, &r.bottom};
    return edges[i];
}

}  // namespace

void VIRN::RestoreWindowPlacement(HWND frame) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(frame, &placement))
        return;
    RECT& r = placement.rcNormalPosition;
    for (int i = 0; i < 4; ++i) {
        // A missing or empty key leaves that edge as the frame has it now.
        std::wstring value = IniReadString(settingsFilePath_, kSection, kEdges[i], L"");
        if (!value.empty())
            *EdgesOf(r, i) = TextToInteger(WideToAnsi(value));
    }
    if (r.right == 0)
        r.right = 800;
    if (r.bottom == 0)
        r.bottom = 570;
    SetWindowPlacement(frame, &placement);
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    PlacementRect fitted = FitToWorkArea({static_cast<int>(r.left), static_cast<int>(r.top),
                                          static_cast<int>(r.right), static_cast<int>(r.bottom)},
                                         work.right, work.bottom);
    // r refers into placement, so the second call applies the fitted edges.
    r = {fitted.left, fitted.top, fitted.right, fitted.bottom};
    SetWindowPlacement(frame, &placement);
}

void VIRN::SaveWindowPlacement(HWND frame) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(frame, &placement))
        return;
    // rcNormalPosition stays the restored rectangle even while the frame is maximized.
    for (int i = 0; i < 4; ++i)
        IniWriteString(settingsFilePath_, kSection, kEdges[i],
                       std::to_wstring(*EdgesOf(placement.rcNormalPosition, i)));
}
