// The ActiveX control of the container tests, made straight from its DLL: what the container did
// to it is written into one record the tests read.
#pragma once

#include <windows.h>
#include <ole2.h>

// {6E0B6C41-3D2A-4B7E-9A51-2F1C0D8E7A10}
const CLSID kTestControlClass = {0x6E0B6C41, 0x3D2A, 0x4B7E, {0x9A, 0x51, 0x2F, 0x1C, 0x0D, 0x8E, 0x7A, 0x10}};
// {6E0B6C42-3D2A-4B7E-9A51-2F1C0D8E7A10}: the control's outgoing (event) interface
const IID kTestControlEvents = {0x6E0B6C42, 0x3D2A, 0x4B7E, {0x9A, 0x51, 0x2F, 0x1C, 0x0D, 0x8E, 0x7A, 0x10}};
// The key the control takes; it offers every other key back.
constexpr UINT kTestControlKey = VK_F5;

struct TestControlLog {
    DWORD miscStatus;          // set by the test before creation: what GetMiscStatus answers
    BOOL keepSiteAfterClose;   // set by the test: SetClientSite(null) leaves heldSite held
    BOOL refuseUnadvise;       // set by the test: Unadvise fails and the connection stays
    int live;                  // controls alive
    int clientSiteSet;
    int clientSiteCleared;
    int hostNames;
    int initNew;
    int closed;
    int inPlaceActivations;
    int inPlaceDeactivations;
    int uiActivations;
    int windowContexts;        // successful GetWindowContext calls
    HWND contextFrame;         // the frame window GetWindowContext gave
    int extentCalls;
    SIZEL extent;
    int rectCalls;
    RECT rect;
    HWND window;               // the control's own window while in place active
    int keysOffered;
    UINT lastKey;
    IOleClientSite* heldSite;  // the site the control holds (a counted reference)
};

using TestControlRecordFn = TestControlLog* (*)();
using FireTestControlEventFn = HRESULT (*)(DISPID id);
