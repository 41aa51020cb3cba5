// The control container over the tests' own control (made from its DLL, no registration) and
// the real web browser of this Wine, which has no HTML engine.
#include "framework/ole_container.h"

#include "framework/browser_calls.h"
#include "framework/narvo.h"
#include "framework/tests/test_control.h"
#include "framework/win32_helpers.h"
#include "testing/fake_browser.h"
#include "testing/fake_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Finds a file beside the running test program by cutting the module path after its last
// backslash: C:\t\a.exe keeps the first 5 characters, C:\t\. Without a backslash npos + 1 wraps to
// 0 and the bare file name is returned.
std::wstring HelperPath(const wchar_t* file) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + file;
}

const std::wstring& ControlDll() {
    // Static, because MakeContainer stores this string's c_str() in a creation record; a pointer
    // into a temporary would dangle.
    static const std::wstring path = HelperPath(L"test_control.dll");
    return path;
}

TestControlLog& Log() {
    // Each call takes another reference on the DLL and gives none back, so the module stays loaded
    // and the record's address holds between calls. The cast through void* keeps compilers quiet
    // about unlike function types.
    HMODULE dll = LoadLibraryW(ControlDll().c_str());
    auto record = reinterpret_cast<TestControlRecordFn>(reinterpret_cast<void*>(GetProcAddress(dll, "TestControlRecord")));
    return *record();
}

// Raises the event from inside the DLL, as the control would. The tests below expect S_OK while a
// handler is connected and S_FALSE when no connection is left.
HRESULT Fire(DISPID id) {
    HMODULE dll = LoadLibraryW(ControlDll().c_str());
    auto fire = reinterpret_cast<FireTestControlEventFn>(reinterpret_cast<void*>(GetProcAddress(dll, "FireTestControlEvent")));
    return fire(id);
}

// The test control, for a container whose text names the browser.
HRESULT MakeTestControl(const std::wstring&, IDispatch** out) {
    // The object is asked for as IDispatch and only typed as IUnknown, which is what makes the
    // static_cast below valid. The text is ignored, so any browser text yields the test control.
    IUnknown* object = CreateObjectFromDll(ControlDll(), kTestControlClass, IID_IDispatch);
    *out = static_cast<IDispatch*>(object);
    return object ? S_OK : E_FAIL;
}

// Fails as COM does for an unregistered class, with the out pointer cleared.
HRESULT MakeNothing(const std::wstring&, IDispatch** out) {
    *out = nullptr;
    return REGDB_E_CLASSNOTREG;
}

// An event handler that records the dispatch ids it is called with.
class Handler : public FakeDispatch {
public:
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        calls.push_back(id);
        return S_OK;
    }
    // Kept in order of arrival, so one comparison shows both which events came and which did not.
    std::vector<DISPID> calls;
};

// Global because a window procedure is a plain function with no way to the fixture. It outlives a
// test, so a test that reads it clears it first.
std::vector<WORD> commands;

// Notes the command id and then passes the message on like any other, so the frame still behaves
// as an ordinary one.
LRESULT CALLBACK RecordingFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND)
        commands.push_back(LOWORD(wParam));
    return DefaultFrameProc(window, message, wParam, lParam);
}

// Fills only the window, message and key; the rest stays zero. The result is handed straight to
// ForwardControlAccelerator and never goes through the queue.
MSG KeyMessage(HWND window, UINT key) {
    MSG m = {};
    m.hwnd = window;
    m.message = WM_KEYDOWN;
    m.wParam = key;
    return m;
}

// Gives each test a fresh log and a visible frame that becomes the parent of its containers. The
// control reports what was done to it in a log inside the DLL, and the tests read that log instead
// of the control.
class Container : public ::testing::Test {
protected:
    void SetUp() override {
        // Log() calls through the address it looks up without testing it, so a missing DLL has to
        // stop the test here. The test body is then skipped, but TearDown still runs, with frame_
        // null.
        ASSERT_NE(LoadLibraryW(ControlDll().c_str()), nullptr);
        // The log lives as long as the DLL, so counts and flags such as refuseUnadvise would carry
        // over from the test before.
        Log() = TestControlLog{};
        frame_ = owner_.OpenWindow(nullptr, L"container test", 0, 0, 400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   0, RecordingFrameProc);
        ASSERT_NE(frame_, nullptr);
    }
    void TearDown() override {
        // A creator left in place would also serve later tests, and the one that wants the real
        // browser would get a substitute.
        SetProgIdCreator(nullptr);
        if (IsWindow(frame_))
            DestroyWindow(frame_);
        MSG m;  // the frame's quit message must not end a later loop
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    HWND MakeContainer(int width = 200, int height = 100) {
        // The record is a fixture member, not a local, so the address given to MakeChild stays
        // valid for the whole test.
        record_ = {kTestControlClass, IID_IDispatch, ControlDll().c_str()};
        return owner_.MakeChild(kContainerClassName, frame_, 101, L"{6E0B6C41-3D2A-4B7E-9A51-2F1C0D8E7A10}", 0,
                                0, width, height, WS_VISIBLE | WS_TABSTOP, 0, &record_, nullptr, TRUE);
    }
    // The pointer is borrowed: no reference is added here, so callers release only the interfaces
    // they query from it.
    IOleClientSite* Site() const { return Log().heldSite; }

    CNarvo owner_;
    HWND frame_ = nullptr;
    ControlCreationRecord record_ = {};
};

TEST_F(Container, CreatesTheControlActivatesItInPlaceAndKeepsItSizedToTheWindow) {
    HWND container = MakeContainer(200, 100);
    ASSERT_NE(container, nullptr);
    IDispatch* control = GetHostedControl(container);
    ASSERT_NE(control, nullptr);
    // GetHostedControl hands out a reference, which is given back at once so that it cannot keep
    // the control alive past its window.
    control->Release();
    TestControlLog& log = Log();
    EXPECT_EQ(log.clientSiteSet, 1);
    EXPECT_EQ(log.hostNames, 1);
    EXPECT_EQ(log.initNew, 1);
    EXPECT_EQ(log.inPlaceActivations, 1);
    EXPECT_EQ(log.windowContexts, 1);
    // The container window doubles as the in-place frame it reports to the control; the top-level
    // frame is not involved.
    EXPECT_EQ(log.contextFrame, container);
    ASSERT_NE(log.window, nullptr);
    EXPECT_EQ(GetParent(log.window), container);
    SIZEL himetric = {};
    // OLE extents are in hundredths of a millimetre, not pixels: at 96 DPI, 200 pixels are about
    // 5292 units. Converting with the same helper keeps the check independent of the screen's DPI.
    PixelsToHimetric(200, 100, &himetric);
    EXPECT_EQ(log.extent.cx, himetric.cx);
    EXPECT_EQ(log.extent.cy, himetric.cy);

    // MoveWindow delivers the size messages before it returns, so the log can be read at once.
    // Since log is a reference, it shows the new values.
    MoveWindow(container, 0, 0, 300, 150, TRUE);
    EXPECT_EQ(log.rect.right - log.rect.left, 300);
    EXPECT_EQ(log.rect.bottom - log.rect.top, 150);
    PixelsToHimetric(300, 150, &himetric);
    EXPECT_EQ(log.extent.cx, himetric.cx);
    RECT r = {};
    // The log shows only what the control was told; this checks that its window really followed. A
    // client rectangle starts at 0, so right is the width.
    GetClientRect(log.window, &r);
    EXPECT_EQ(r.right, 300);

    EXPECT_EQ(GetHostedControl(frame_), nullptr);  // no container
}

TEST_F(Container, FocusUiActivatesTheControlWhichGetsItsKeysFirst) {
    HWND container = MakeContainer();
    ASSERT_NE(container, nullptr);
    // Creation activates the control in place but not its user interface; that waits until the
    // container gets the focus, which it then passes to the control's own window.
    EXPECT_EQ(Log().uiActivations, 0);
    SetFocus(container);
    EXPECT_EQ(Log().uiActivations, 1);
    EXPECT_EQ(GetFocus(), Log().window);

    MSG taken = KeyMessage(GetFocus(), kTestControlKey);
    MSG offered = KeyMessage(GetFocus(), 'A');
    // 1 means the control took the key, 0 that it was offered and declined. The 'A' in lastKey
    // proves that the declined key did reach it.
    EXPECT_EQ(ForwardControlAccelerator(GetFocus(), &taken), 1);
    EXPECT_EQ(ForwardControlAccelerator(GetFocus(), &offered), 0);
    EXPECT_EQ(Log().lastKey, static_cast<UINT>('A'));
    int offeredSoFar = Log().keysOffered;
    // This is the key the control would take, so the 0 can only come from not finding a container,
    // and the unchanged count shows the control was not asked.
    EXPECT_EQ(ForwardControlAccelerator(frame_, &taken), 0);  // outside any container
    EXPECT_EQ(ForwardControlAccelerator(nullptr, &taken), 0);
    EXPECT_EQ(Log().keysOffered, offeredSoFar);
}

TEST_F(Container, TheMessageLoopSkipsTheAcceleratorsForAKeyTheControlTook) {
    HWND container = MakeContainer();
    ASSERT_NE(container, nullptr);
    // Both keys are in the accelerator table. If the loop tried the table before the control, 900
    // would be recorded as well.
    owner_.AddAccelEntry(FVIRTKEY, static_cast<int>(kTestControlKey), 900);
    owner_.AddAccelEntry(FVIRTKEY, VK_F6, 901);
    owner_.BuildAccelTable();
    SetFocus(container);
    HWND focus = GetFocus();
    commands.clear();
    PostMessageW(focus, WM_KEYDOWN, kTestControlKey, 0);
    PostMessageW(focus, WM_KEYDOWN, VK_F6, 0);
    // Windows hands out WM_QUIT only when no posted message is left, so the loop handles both keys
    // and then ends.
    PostQuitMessage(0);
    owner_.RunMessageLoop(SW_SHOW);
    EXPECT_EQ(commands, std::vector<WORD>{901});
}

TEST_F(Container, SiteObjectsShareOneIdentityAndAnswerAmbientProperties) {
    ASSERT_NE(MakeContainer(), nullptr);
    IOleClientSite* site = Site();
    ASSERT_NE(site, nullptr);
    IUnknown* first = nullptr;
    IUnknown* again = nullptr;
    IOleInPlaceSite* inPlace = nullptr;
    // COM requires every interface of one object to give the same IUnknown pointer; that is how a
    // control can tell that two interfaces belong to one site.
    ASSERT_EQ(site->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&first)), S_OK);
    ASSERT_EQ(site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&inPlace)), S_OK);
    ASSERT_EQ(inPlace->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&again)), S_OK);
    EXPECT_EQ(first, again);
    // Starts as a non-null value so that the test can see the failed query clear it.
    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(inPlace->QueryInterface(IID_IPersistFile, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
    IOleInPlaceFrame* frame = nullptr;
    IOleInPlaceUIWindow* document = nullptr;
    EXPECT_EQ(inPlace->GetWindowContext(&frame, &document, nullptr, nullptr, nullptr), E_INVALIDARG);
    first->Release();
    again->Release();
    inPlace->Release();

    IDispatch* ambient = nullptr;
    ASSERT_EQ(site->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&ambient)), S_OK);
    struct Row {
        DISPID id;
        HRESULT hr;
        VARTYPE type;
    };
    // -5512 is unknown here because this container was not made by MakeBrowser with flags; the
    // next test gets an answer for it. A refused id must leave the result empty.
    const Row rows[] = {
        {DISPID_AMBIENT_USERMODE, S_OK, VT_BOOL},   {DISPID_AMBIENT_BACKCOLOR, S_OK, VT_UI4},
        {DISPID_AMBIENT_FONT, S_OK, VT_DISPATCH},   {DISPID_AMBIENT_LOCALEID, S_OK, VT_I4},
        {-5501, S_OK, VT_BOOL},                     {-5512, DISP_E_MEMBERNOTFOUND, VT_EMPTY},
        {12345, DISP_E_MEMBERNOTFOUND, VT_EMPTY},
    };
    for (const Row& row : rows) {
        VARIANT v;
        VariantInit(&v);
        DISPPARAMS noArgs = {};
        EXPECT_EQ(ambient->Invoke(row.id, IID_NULL, 0, DISPATCH_PROPERTYGET, &noArgs, &v, nullptr, nullptr), row.hr)
            << row.id;
        EXPECT_EQ(v.vt, row.type) << row.id;
        if (row.id == DISPID_AMBIENT_USERMODE) {
            EXPECT_EQ(v.boolVal, VARIANT_TRUE);
        }
        if (row.id == DISPID_AMBIENT_BACKCOLOR) {
            EXPECT_EQ(v.ulVal, GetSysColor(COLOR_WINDOW));
        }
        if (row.id == DISPID_AMBIENT_LOCALEID) {
            EXPECT_EQ(v.lVal, 1024);
        }
        // Needed for the font row, whose VT_DISPATCH result holds a reference.
        VariantClear(&v);
    }
    VARIANT v;
    VariantInit(&v);
    DISPPARAMS noArgs = {};
    // The three refusals: IDispatch reserves the interface id argument, which must be IID_NULL;
    // the property can be read but not called as a method; and a read needs somewhere to put its
    // result.
    EXPECT_EQ(ambient->Invoke(DISPID_AMBIENT_USERMODE, IID_IDispatch, 0, DISPATCH_PROPERTYGET, &noArgs, &v,
                              nullptr, nullptr), DISP_E_UNKNOWNINTERFACE);
    EXPECT_EQ(ambient->Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, 0, DISPATCH_METHOD, &noArgs, &v, nullptr,
                              nullptr), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(ambient->Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, 0, DISPATCH_PROPERTYGET, &noArgs, nullptr,
                              nullptr, nullptr), E_INVALIDARG);
    ambient->Release();
}

TEST_F(Container, DownloadControlIsAnsweredOnlyForTheBrowserWithFlags) {
    // MakeBrowser gets its object from this creator, so the test control takes the browser's place
    // and its log yields the site to question.
    SetProgIdCreator(MakeTestControl);
    HWND browser = owner_.MakeBrowser(frame_, 101, L"", nullptr, 0, 0, 100, 100, 0, kDefaultStyle, 0x70, TRUE);
    ASSERT_NE(browser, nullptr);
    IDispatch* ambient = nullptr;
    ASSERT_EQ(Site()->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&ambient)), S_OK);
    VARIANT v;
    VariantInit(&v);
    DISPPARAMS noArgs = {};
    EXPECT_EQ(ambient->Invoke(-5512, IID_NULL, 0, DISPATCH_PROPERTYGET, &noArgs, &v, nullptr, nullptr), S_OK);
    EXPECT_EQ(v.vt, VT_I4);
    EXPECT_EQ(v.lVal, 0x70);
    ambient->Release();
}

TEST_F(Container, EventsReachTheHandlerUntilDisconnected) {
    HWND container = MakeContainer();
    ASSERT_NE(container, nullptr);
    Handler handler;
    EXPECT_EQ(ConnectControlEvents(frame_, &handler, &kTestControlEvents), 0);  // no container
    EXPECT_EQ(ConnectControlEvents(container, nullptr, &kTestControlEvents), 0);
    // A valid interface id, but not one the control offers as a source of events, so the
    // connection is refused.
    EXPECT_EQ(ConnectControlEvents(container, &handler, &IID_IPersistFile), 0);  // no such events
    ASSERT_EQ(ConnectControlEvents(container, &handler, &kTestControlEvents), 1);
    EXPECT_EQ(Fire(5), S_OK);
    EXPECT_EQ(DisconnectControlEvents(container), 1);
    EXPECT_EQ(DisconnectControlEvents(container), 0);
    EXPECT_EQ(Fire(6), S_FALSE);  // no connection left
    ASSERT_EQ(ConnectControlEvents(container, &handler, nullptr), 1);  // the default events
    EXPECT_EQ(Fire(7), S_OK);
    // Event 6 is missing because it was fired between the two connections.
    EXPECT_EQ(handler.calls, (std::vector<DISPID>{5, 7}));
    DestroyWindow(container);  // disconnects
    // Back to the handler's own single reference. The handler is a local, so a reference still
    // held by the connection would dangle after the test.
    EXPECT_EQ(handler.references, 1u);
}

// A control that refuses to let go of its connection still gets the sink and the handler released
// when the container goes; an explicit disconnect keeps them, as it says.
TEST_F(Container, DestroyReleasesTheEventsEvenWhenTheControlRefusesToDisconnect) {
    HWND container = MakeContainer();
    ASSERT_NE(container, nullptr);
    Handler handler;
    ASSERT_EQ(ConnectControlEvents(container, &handler, &kTestControlEvents), 1);
    Log().refuseUnadvise = TRUE;
    // The refusal leaves the connection whole: the handler keeps its second reference and event 5
    // still arrives. Only destroying the window releases it without the control's consent.
    EXPECT_EQ(DisconnectControlEvents(container), 0);
    EXPECT_EQ(handler.references, 2u);
    EXPECT_EQ(Fire(5), S_OK);
    DestroyWindow(container);
    EXPECT_EQ(handler.references, 1u);
    EXPECT_EQ(Log().live, 0);
    EXPECT_EQ(handler.calls, (std::vector<DISPID>{5}));
}

TEST_F(Container, TearsDownOnDestroyAndSurvivesTheControlHoldingASite) {
    // Set before the container is destroyed, since it makes the control keep its reference to the
    // site after it is closed.
    Log().keepSiteAfterClose = TRUE;
    HWND container = MakeContainer();
    ASSERT_NE(container, nullptr);
    IOleClientSite* site = Site();
    ASSERT_NE(site, nullptr);
    DestroyWindow(container);
    TestControlLog& log = Log();
    EXPECT_EQ(log.inPlaceDeactivations, 1);
    EXPECT_EQ(log.closed, 1);
    EXPECT_EQ(log.clientSiteCleared, 1);
    EXPECT_EQ(log.live, 0);
    // The site outlives its window: it answers, with no window.
    IOleInPlaceSite* inPlace = nullptr;
    ASSERT_EQ(site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&inPlace)), S_OK);
    HWND window = reinterpret_cast<HWND>(1);
    EXPECT_EQ(inPlace->GetWindow(&window), E_FAIL);
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(site->ShowObject(), S_OK);
    inPlace->Release();
    // Gives back the reference the control kept, on its behalf; the log's pointer is then cleared
    // because it may no longer be used.
    site->Release();
    log.heldSite = nullptr;
}

TEST_F(Container, IsNotCreatedWhenItsTextNamesNoControl) {
    // No creation record is passed, so the text alone has to name the control.
    EXPECT_EQ(owner_.MakeChild(kContainerClassName, frame_, 101, L"No.Such.Control.9", 0, 0, 50, 50, 0, 0,
                               nullptr, nullptr), nullptr);
    record_ = {kTestControlEvents, IID_IDispatch, ControlDll().c_str()};  // a class the DLL lacks
    EXPECT_EQ(owner_.MakeChild(kContainerClassName, frame_, 101, L"x", 0, 0, 50, 50, 0, 0, &record_, nullptr),
              nullptr);
    SetProgIdCreator(MakeNothing);
    EXPECT_EQ(owner_.MakeBrowser(frame_, 101, L"about:blank", nullptr, 0, 0, 50, 50, 0, 0, 0), nullptr);
    IDispatch* out = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(CreateObjectFromProgId(L"", &out), E_INVALIDARG);
    EXPECT_EQ(CreateObjectFromProgId(L"x", nullptr), E_POINTER);
}

TEST_F(Container, MakesTheRealBrowserWithoutHangingAtAHighDpi) {
    // Must come before MakeBrowser, which scales the size it is given: 200 * 144 / 96 = 300.
    owner_.SetDpi(144);
    DWORD start = GetTickCount();
    HWND browser = owner_.MakeBrowser(frame_, 101, L"MSHTML:<p>page</p>", nullptr, 0, 0, 200, 100, 0, 0, 0);
    // Unsigned subtraction gives the right span even if the tick count wraps to 0 in between.
    DWORD took = GetTickCount() - start;
    ASSERT_NE(browser, nullptr);
    EXPECT_LT(took, 20000u);
    IWebBrowser2* object = BrowserOfContainer(browser);
    ASSERT_NE(object, nullptr);  // this Wine makes the browser object, with no document
    RECT r = {};
    GetClientRect(browser, &r);
    EXPECT_EQ(r.right, 300);  // 200 at 144 DPI
    object->Release();
    EXPECT_NE(owner_.MakeBrowser(frame_, 102, L"", nullptr, 0, 0, 20, 20, 0, 0, 0), nullptr);
}

// A page given inline is written only once the blank page is complete, at any zoom; a URL
// needs no wait.
TEST_F(Container, TheBrowserMakerWritesItsPageOnceTheBlankPageIsComplete) {
    SetProgIdCreator(FakeBrowser::Create);
    FakeBrowser& browser = FakeBrowser::Instance();
    using Calls = std::vector<std::wstring>;
    struct Case {
        int dpi;
        const wchar_t* text;
        Calls calls;
    };
    // The MSHTML: prefix is matched in either case. At 144 DPI one more command is sent between
    // the blank page and the document; the URL case navigates twice and never asks for a document.
    const Case cases[] = {
        {96, L"MSHTML:<p>page</p>", Calls{L"navigate about:blank", L"document"}},
        {144, L"mshtml:<p>page</p>", Calls{L"navigate about:blank", L"exec 63", L"document"}},
        {96, L"http://example.com/", Calls{L"navigate about:blank", L"navigate http://example.com/"}},
    };
    int id = 101;
    // The fake is one shared object whose calls add up, hence the reset for each case. The earlier
    // browsers stay open under the frame, so each gets its own id: 101, 102, 103.
    for (const Case& c : cases) {
        browser.Reset();
        owner_.SetDpi(c.dpi);
        ASSERT_NE(owner_.MakeBrowser(frame_, id++, c.text, nullptr, 0, 0, 50, 50, 0, 0, 0), nullptr);
        EXPECT_EQ(browser.calls, c.calls) << c.text;
    }
    browser.Reset();
}

TEST(OleHelpers, CheckedCallsTolerateNull) {
    // Starts non-null so that the test can tell a cleared pointer from an untouched one.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(QueryInterfaceChecked(nullptr, IID_IUnknown, &out), E_POINTER);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(AddRefChecked(nullptr), 0u);
    EXPECT_EQ(ReleaseChecked(nullptr), 0u);
    EXPECT_EQ(ObjectFromPointer(nullptr), nullptr);
    EXPECT_EQ(QueryServiceOfObject(nullptr, IID_IUnknown, IID_IUnknown, nullptr), E_POINTER);
    EXPECT_EQ(WriteHtmlToDocument(nullptr, L"x"), E_POINTER);
}

}  // namespace
