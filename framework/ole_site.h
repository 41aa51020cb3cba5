// The site of one container window: what the hosted control talks to. Counted, so that a site
// object the control still holds after the window is gone finds its site alive (with no window).
#pragma once

#include <windows.h>
#include <ole2.h>

#include <string>

// One cached site interface object per interface the site answers.
enum SiteCell {
    kSiteUnknown, kSiteDispatch, kSiteClientSite, kSiteContainer, kSiteControlSite, kSiteWindow,
    kSiteUIWindow, kSiteFrame, kSiteInPlaceSite, kSiteInPlaceSiteEx, kSiteParseName,
    kSiteServiceProvider, kSiteSimpleFrame, kSiteCellCount
};

struct ContainerSite {
    HWND window = nullptr;  // null once the window is destroyed
    HINSTANCE module = nullptr;
    HWND parent = nullptr;
    IDispatch* control = nullptr;
    IDispatch* ambientFont = nullptr;
    DWORD miscStatus = 0;
    IDispatch* eventSink = nullptr;
    IID eventInterface = {};
    DWORD eventCookie = 0;
    short inPlaceActive = 0;
    short uiActive = 0;
    LONG downloadControl = 0;
    IUnknown* cells[kSiteCellCount] = {};  // not counted: a site object clears its cell when freed
    IOleObject* oleObject = nullptr;
    IOleInPlaceObject* inPlaceObject = nullptr;
    IUnknown* activeObject = nullptr;
    IOleClientSite* clientSite = nullptr;  // the reference the window holds
    BOOL containerLocked = FALSE;
    LONG references = 1;  // the window's
};

ContainerSite* SiteOfWindow(HWND window);  // null for a window that is no container
void AddRefSite(ContainerSite* site);
void ReleaseSite(ContainerSite* site);
HRESULT SiteQueryInterface(ContainerSite* site, REFIID interfaceId, void** out);

// Lets go of the event sink and its handler, whatever the control says to a disconnection.
void ReleaseEventSink(ContainerSite* site);

// The control a ProgID or class id names, through the maker SetProgIdCreator installed.
HRESULT CreateNamedControl(const std::wstring& text, IDispatch** out);

// The in-place object of the control, fetched when not held; null when it has none.
IOleInPlaceObject* SiteInPlaceObject(ContainerSite* site);
RECT SiteClientRect(const ContainerSite* site);
