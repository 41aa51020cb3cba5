// Hosting of ActiveX controls (the web browser) in child windows of the class "OC_WIN32": the
// window text names the control, the window keeps it active in place and sized to itself.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <mshtml.h>

#include <string>

// Window class of the container windows; its window property marks a window as a container.
extern const wchar_t kContainerClassName[];
extern const wchar_t kContainerProperty[];

// Creation parameter of a container for a control made straight from its DLL (no registration).
struct ControlCreationRecord {
    CLSID classId;
    IID interfaceId;
    const wchar_t* dllPath;
};

// The window and its control.
ATOM RegisterContainerClass();
// OLE on the user-interface thread, once for the whole run: hosting and automation need it.
bool InitializeOleOnce();
LRESULT CALLBACK ContainerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
IDispatch* GetHostedControl(HWND container);  // with a reference added; null when none
// 1 when the active control of the container around window took the key, else 0.
int ForwardControlAccelerator(HWND window, const MSG* message);

// Events of the control, passed to handler's Invoke. Without an interface id the handler is
// connected to the control's default outgoing interface.
int ConnectControlEvents(HWND container, IDispatch* handler, const IID* eventInterface);
int DisconnectControlEvents(HWND container);
IDispatch* CreateEventSink(IDispatch* control, const IID& eventInterface);  // no reference yet

// COM helpers.
HRESULT CreateObjectFromProgId(const std::wstring& progIdOrClassId, IDispatch** out);
IUnknown* CreateObjectFromDll(const std::wstring& path, const CLSID& classId, const IID& interfaceId);
HRESULT CreateFontObject(const std::wstring& face, LONGLONG size, short weight, short charset,
                         BOOL italic, BOOL underline, BOOL strikeOut, IDispatch** out);
HRESULT WriteHtmlToDocument(IHTMLDocument2* document, const std::wstring& text);
void PixelsToHimetric(int width, int height, SIZEL* out);
HRESULT QueryServiceOfObject(IUnknown* object, REFGUID service, REFIID interfaceId, void** out);
HRESULT QueryInterfaceChecked(IUnknown* object, REFIID interfaceId, void** out);
ULONG AddRefChecked(IUnknown* object);
ULONG ReleaseChecked(IUnknown* object);
IUnknown* ObjectFromPointer(IUnknown* pointer);  // adds the reference the caller then owns

// What the browser maker and the print preview may replace in tests: the maker of the browser
// object (CreateObjectFromProgId by default).
using ProgIdCreator = HRESULT (*)(const std::wstring& progIdOrClassId, IDispatch** out);
ProgIdCreator SetProgIdCreator(ProgIdCreator creator);  // returns the one it replaces
