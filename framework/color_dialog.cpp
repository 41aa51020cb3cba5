// ChooseColorW with the program's flags.
#include "framework/color_dialog.h"

#include "framework/dialog_responders.h"

#include <commdlg.h>

// An installed responder answers before any dialog is set up; otherwise the system dialog runs
// modally for the owner.
std::optional<COLORREF> ChooseColorValue(HWND owner, COLORREF initial, COLORREF* customColours) {
    if (const ColorDialogResponder& responder = CurrentColorDialogResponder())
        return responder(owner, initial);
    CHOOSECOLORW choice = {};
    choice.lStructSize = sizeof(choice);
    choice.hwndOwner = owner;
    choice.rgbResult = initial;
    choice.lpCustColors = customColours;
    // Without CC_RGBINIT the dialog would ignore rgbResult as its starting colour.
    choice.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorW(&choice))
        return std::nullopt;
    return choice.rgbResult;
}
