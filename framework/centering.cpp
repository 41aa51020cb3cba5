// Centring: halves truncated toward zero, then kept inside the work area.
#include "framework/centering.h"

// Centres a window on the reference, then shifts each axis on its own into the work area.
static int Clamp(int pos, int size, int low, int high) {
    if (pos < low)
        return low;
    if (pos + size > high)
        return high - size;
    return pos;
}

Spot CenteredPosition(const Box& window, const Box& reference, const Box& workArea) {
    int width = window.right - window.left;
    int height = window.bottom - window.top;
    // A window 101 wide over a reference 100 wide gives -1 / 2 = 0, so x is reference.left.
    int x = reference.left + ((reference.right - reference.left) - width) / 2;
    int y = reference.top + ((reference.bottom - reference.top) - height) / 2;
    return {Clamp(x, width, workArea.left, workArea.right),
            Clamp(y, height, workArea.top, workArea.bottom)};
}
