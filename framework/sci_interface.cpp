// Scintilla messages through either transport. The simple members come from the row tables in
// the header; the text readers and the lexer are written out because they size buffers.
#include "framework/sci_interface.h"

#include "framework/room_seam.h"
#include "framework/sci_library.h"
#include "third_party/scite-src/scintilla/include/ILoader.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {
constexpr unsigned int kGetLength = 2006;
constexpr unsigned int kGetSelText = 2161;
constexpr unsigned int kGetTextRange = 2162;
constexpr unsigned int kGetText = 2182;
constexpr unsigned int kGetLine = 2153;
constexpr unsigned int kLineLength = 2350;
constexpr unsigned int kGetDirectPointer = 2185;
constexpr unsigned int kSetILexer = 4033;
constexpr unsigned int kCreateLoader = 2632;
constexpr unsigned int kSetDocPointer = 2358;
constexpr unsigned int kReleaseDocument = 2377;
constexpr unsigned int kSetUndoCollection = 2012;
constexpr unsigned int kSetStatus = 2382;
constexpr unsigned int kGetStatus = 2383;
constexpr unsigned int kGetRangePointer = 2643;
constexpr unsigned int kGetProperty = 4008;

struct WindowLink {
    HWND window;
    intptr_t operator()(unsigned int message, uintptr_t wParam, intptr_t lParam) const {
        return SendMessageW(window, message, wParam, lParam);
    }
};

struct DirectLink {
    intptr_t direct;
    intptr_t operator()(unsigned int message, uintptr_t wParam, intptr_t lParam) const {
        return SciCallDirect(direct, message, wParam, lParam);
    }
};

template <class Link>
int Send(Link link, unsigned int message, uintptr_t wParam, intptr_t lParam) {
    return static_cast<int>(link(message, wParam, lParam));
}

// c_str() is never null, so an empty text goes as "".
intptr_t TextArg(const std::string& text) {
    return reinterpret_cast<intptr_t>(text.c_str());
}

intptr_t BufferArg(std::string& buffer) {
    return reinterpret_cast<intptr_t>(buffer.data());
}

std::string WithoutNuls(std::string bytes) {
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
    return bytes;
}

// Scintilla 5.1.5 and later report the length without the terminator, so one byte is added.
template <class Link>
std::string ReadAllBytes(Link link) {
    const int n = Send(link, kGetLength, 0, 0);
    if (n <= 0)
        return {};
    std::string buffer(static_cast<size_t>(n) + 1, '\0');
    Send(link, kGetText, buffer.size(), BufferArg(buffer));
    buffer.resize(static_cast<size_t>(n));
    return buffer;
}

// SCI_GETLINE writes no terminator; the line end and any NUL stay.
template <class Link>
std::string ReadLine(Link link, int line) {
    const int n = Send(link, kLineLength, static_cast<uintptr_t>(line), 0);
    if (n <= 0)
        return {};
    std::string buffer(static_cast<size_t>(n), '\0');
    Send(link, kGetLine, static_cast<uintptr_t>(line), BufferArg(buffer));
    return buffer;
}

// Scintilla writes end - start bytes and a NUL with no bounds check (and takes an end of -1 as
// the document's end), so the range is clamped to the text first. keepNuls keeps every byte;
// otherwise the text ends at the first NUL.
template <class Link>
std::string ReadRange(Link link, int start, int end, bool keepNuls = false) {
    start = std::max(start, 0);
    end = std::min(end, Send(link, kGetLength, 0, 0));
    if (end <= start)
        return {};
    std::string buffer(static_cast<size_t>(end - start) + 1, '\0');
    struct TextRange {
        int32_t start;
        int32_t end;
        char* text;
    } range{start, end, buffer.data()};
    Send(link, kGetTextRange, 0, reinterpret_cast<intptr_t>(&range));
    buffer.resize(keepNuls ? static_cast<size_t>(end - start) : buffer.find('\0'));
    return buffer;
}

template <class Link>
std::string ReadSelection(Link link) {
    const int n = Send(link, kGetSelText, 0, 0);
    if (n <= 0)
        return {};
    std::string buffer(static_cast<size_t>(n) + 1, '\0');
    Send(link, kGetSelText, 0, BufferArg(buffer));
    return WithoutNuls(std::move(buffer));
}

// SCI_GETRANGEPOINTER moves the buffer's gap out of the range and never allocates, where
// SCI_GETCHARACTERPOINTER grows a buffer that has no gap left, and a growth that finds no room
// leaves that buffer miscounted. The status is checked all the same.
template <class Link>
std::optional<std::string_view> ViewAllBytes(Link link) {
    const int n = Send(link, kGetLength, 0, 0);
    if (n <= 0)
        return std::string_view();
    link(kSetStatus, 0, 0);
    const auto* text = reinterpret_cast<const char*>(link(kGetRangePointer, 0, n));
    const bool failed = link(kGetStatus, 0, 0) != 0;
    if (failed)
        link(kSetStatus, 0, 0);
    if (!text || failed)
        return std::nullopt;
    return std::string_view(text, static_cast<size_t>(n));
}

// A component window of its own, never shown, that asks for the loaders. SCI_CREATELOADER also
// gives the editor it is sent to a record of shown lines for an empty document (Scintilla 5.3.3,
// Editor.cxx); sent to a shown editor, that would hide all but the first lines of its text and
// take its folds and scroll range, and nothing puts them back unless a document is swapped in.
// A loader's document belongs to no editor, so where it was made does not matter.
class LoaderMaker {
public:
    LoaderMaker()
        : window_(CreateWindowExW(0, L"Scintilla", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr)) {}
    ~LoaderMaker() {
        if (window_)
            DestroyWindow(window_);
    }
    LoaderMaker(const LoaderMaker&) = delete;
    LoaderMaker& operator=(const LoaderMaker&) = delete;
    HWND get() const { return window_; }

private:
    HWND window_;
};

// A document of the component, empty, with room for the bytes; null when there is none.
Scintilla::ILoader* MakeLoader(size_t bytes) {
    if (bytes > INT_MAX)
        return nullptr;
    LoaderMaker maker;
    if (!maker.get())
        return nullptr;
    auto* loader = reinterpret_cast<Scintilla::ILoader*>(SendMessageW(maker.get(), kCreateLoader, bytes, 0));
    if (SciTakeStatus(maker.get()) != 0) {
        if (loader)
            loader->Release();
        return nullptr;
    }
    return loader;
}

// A test's refused step asks for more room than a 32-bit process has, so that the component
// really fails: when room is asked for, in the loader; in a load, in the loader's AddData (where a
// text with more lines than fit fails), which asks for its room before it reads a byte.
constexpr size_t kMoreThanFits = INT_MAX;

// Scintilla 5 has no lexer numbers: the editor's numbers name Lexilla lexers.
const char* LexerName(int lexer) {
    static const struct {
        int number;
        const char* name;
    } kLexers[] = {{4, "hypertext"}, {8, "vb"}, {35, "cppnocase"}};
    for (const auto& row : kLexers)
        if (row.number == lexer)
            return row.name;
    return nullptr;
}
}  // namespace

#define VIRN_SCI_DEFINE_N0(L, H, F, message, ...) \
    int F(H handle) { return Send(L{handle}, message, 0, 0); }
#define VIRN_SCI_DEFINE_N1(L, H, F, message, a) \
    int F(H handle, int a) { return Send(L{handle}, message, static_cast<uintptr_t>(a), 0); }
#define VIRN_SCI_DEFINE_N2(L, H, F, message, a, b)                       \
    int F(H handle, int a, int b) {                                      \
        return Send(L{handle}, message, static_cast<uintptr_t>(a), b);   \
    }
#define VIRN_SCI_DEFINE_T(L, H, F, message, text) \
    int F(H handle, const std::string& text) { return Send(L{handle}, message, 0, TextArg(text)); }
#define VIRN_SCI_DEFINE_IT(L, H, F, message, a, text)                                 \
    int F(H handle, int a, const std::string& text) {                                 \
        return Send(L{handle}, message, static_cast<uintptr_t>(a), TextArg(text));    \
    }
#define VIRN_SCI_DEFINE_LT(L, H, F, message, text)                     \
    int F(H handle, const std::string& text) {                         \
        return Send(L{handle}, message, text.size(), TextArg(text));   \
    }
#define VIRN_SCI_DEFINE_TT(L, H, F, message, a, b)                                       \
    int F(H handle, const std::string& a, const std::string& b) {                        \
        return Send(L{handle}, message, static_cast<uintptr_t>(TextArg(a)), TextArg(b)); \
    }
#define VIRN_SCI_DEFINE_WINDOW(shape, name, message, ...) \
    VIRN_SCI_DEFINE_##shape(WindowLink, HWND, Sci##name, message, __VA_ARGS__)
#define VIRN_SCI_DEFINE_DIRECT(shape, name, message, ...) \
    VIRN_SCI_DEFINE_##shape(DirectLink, intptr_t, Sci##name##Direct, message, __VA_ARGS__)
#define VIRN_SCI_DEFINE_DIRECT_ONLY(shape, name, message, ...) \
    VIRN_SCI_DEFINE_##shape(DirectLink, intptr_t, Sci##name, message, __VA_ARGS__)

VIRN_SCI_BOTH_TRANSPORTS(VIRN_SCI_DEFINE_WINDOW)
VIRN_SCI_BOTH_TRANSPORTS(VIRN_SCI_DEFINE_DIRECT)
VIRN_SCI_WINDOW_ONLY(VIRN_SCI_DEFINE_WINDOW)
VIRN_SCI_DIRECT_ONLY(VIRN_SCI_DEFINE_DIRECT_ONLY)

// The whole document with every NUL byte dropped.
std::string SciGetText(HWND window) {
    return WithoutNuls(ReadAllBytes(WindowLink{window}));
}

std::string SciGetTextDirect(intptr_t direct) {
    return WithoutNuls(ReadAllBytes(DirectLink{direct}));
}

// The whole document byte for byte, NULs included.
std::string SciGetTextBytes(HWND window) {
    return ReadAllBytes(WindowLink{window});
}

std::string SciGetTextBytesDirect(intptr_t direct) {
    return ReadAllBytes(DirectLink{direct});
}

std::string SciGetLine(HWND window, int line) {
    return ReadLine(WindowLink{window}, line);
}

std::string SciGetLineDirect(intptr_t direct, int line) {
    return ReadLine(DirectLink{direct}, line);
}

// The bytes from start to end, up to the first NUL among them.
std::string SciGetTextRange(HWND window, int start, int end) {
    return ReadRange(WindowLink{window}, start, end);
}

std::string SciGetTextRangeDirect(intptr_t direct, int start, int end) {
    return ReadRange(DirectLink{direct}, start, end);
}

// The bytes from start to end, NULs included.
std::string SciGetTextRangeBytesDirect(intptr_t direct, int start, int end) {
    return ReadRange(DirectLink{direct}, start, end, true);
}

// The selected bytes with every NUL dropped.
std::string SciGetSelText(HWND window) {
    return ReadSelection(WindowLink{window});
}

std::string SciGetSelTextDirect(intptr_t direct) {
    return ReadSelection(DirectLink{direct});
}

std::optional<std::string_view> SciTextView(HWND window) {
    return ViewAllBytes(WindowLink{window});
}

std::optional<std::string_view> SciTextViewDirect(intptr_t direct) {
    return ViewAllBytes(DirectLink{direct});
}

intptr_t SciGetDirectPointer(HWND window) {
    return SendMessageW(window, kGetDirectPointer, 0, 0);
}

// Lexer numbers 4, 8 and 35; any other leaves the control's lexer as it is and gives 0.
// The control owns the lexer object once SCI_SETILEXER has it.
int SciSetLexer(intptr_t direct, int lexer) {
    const char* name = LexerName(lexer);
    void* instance = name ? SciCreateLexer(name) : nullptr;
    if (!instance)
        return 0;
    return Send(DirectLink{direct}, kSetILexer, 0, reinterpret_cast<intptr_t>(instance));
}

// The value the lexer holds for the key; "" when it has none (or there is no lexer).
std::string SciGetProperty(HWND window, const std::string& key) {
    const auto n = SendMessageW(window, kGetProperty, reinterpret_cast<WPARAM>(key.c_str()), 0);
    if (n <= 0)
        return {};
    std::string value(static_cast<size_t>(n) + 1, '\0');
    SendMessageW(window, kGetProperty, reinterpret_cast<WPARAM>(key.c_str()), BufferArg(value));
    value.resize(static_cast<size_t>(n));
    return value;
}

// A load that fails sends the control nothing: its document and view stay as they were.
bool SciLoadDocument(HWND window, const std::string& bytes) {
    Scintilla::ILoader* loader = MakeLoader(bytes.size());
    if (!loader)
        return false;
    const size_t length = RoomStepRefused() ? kMoreThanFits : bytes.size();
    if (length != 0 && loader->AddData(bytes.data(), static_cast<Sci_Position>(length)) != 0) {
        loader->Release();
        return false;
    }
    const auto document = reinterpret_cast<intptr_t>(loader->ConvertToDocument());
    SendMessageW(window, kSetDocPointer, 0, document);
    SendMessageW(window, kReleaseDocument, 0, document);  // the control holds the one reference
    SendMessageW(window, kSetUndoCollection, 1, 0);        // a loader's document collects none
    return true;
}

// The room is taken and given back at once: enough for the text and its styles. The control and
// its view are not touched.
bool SciHasRoomFor(HWND window, size_t extra) {
    const auto length = static_cast<size_t>(std::max(SendMessageW(window, kGetLength, 0, 0), LRESULT{0}));
    Scintilla::ILoader* loader = MakeLoader(RoomStepRefused() ? kMoreThanFits : length + extra);
    if (!loader)
        return false;
    loader->Release();
    return true;
}

int SciTakeStatus(HWND window) {
    const auto status = static_cast<int>(SendMessageW(window, kGetStatus, 0, 0));
    if (status != 0)
        SendMessageW(window, kSetStatus, 0, 0);
    return status;
}
