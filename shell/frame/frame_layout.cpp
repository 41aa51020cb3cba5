// Bands top to bottom: main toolbar (sizes itself), tabs, MDI client, second toolbar (given the
// main toolbar's height), status bar (sizes itself). Widths are the client width plus 2, so the
// bands' right borders fall outside the client area.
#include "shell/frame/frame_layout.h"

#include "framework/rounding.h"

FrameBands LayOutFrameBands(int clientWidth, int clientHeight, int toolbarHeight, int tabsHeight,
                            int statusHeight) {
    const int width = clientWidth + 2;
    const int secondHeight = toolbarHeight;
    FrameBands bands;
    bands.tabs = {0, toolbarHeight, width, tabsHeight};
    bands.secondToolbar = {0, clientHeight - statusHeight - secondHeight, width, secondHeight};
    bands.mdiClient = {0, toolbarHeight + tabsHeight, width,
                       clientHeight - toolbarHeight - tabsHeight - statusHeight - secondHeight};
    return bands;
}

void MinimumFrameSize(float scaleX, float scaleY, int& width, int& height) {
    width = ScaleValue(525, scaleX);
    height = ScaleValue(125, scaleY);
}
