// Where the frame's bands go on WM_SIZE, and how small the frame may become.
#pragma once

struct BandBox { int x, y, width, height; };

struct FrameBands {
    BandBox tabs;
    BandBox secondToolbar;
    BandBox mdiClient;
};

FrameBands LayOutFrameBands(int clientWidth, int clientHeight, int toolbarHeight, int tabsHeight,
                            int statusHeight);
void MinimumFrameSize(float scaleX, float scaleY, int& width, int& height);
