// Loops inside loops: a modal window's loop inside a frame's loop ends when its window is gone and
// hands a WM_QUIT it takes on to the frame's loop, which ends on it with its code. A modal loop
// with no loop outside ends when its window goes and leaves no WM_QUIT behind.
#include "framework/modal_window.h"
#include "framework/narvo.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr UINT kRunInside = WM_APP;
constexpr UINT kDestroyYourself = WM_APP + 1;
constexpr int kFrameQuitCode = 5;
constexpr int kGuardQuitCode = 99;  // a loop that would wait for ever is ended with this

std::function<void()> insideFrameLoop;

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kRunInside) {
        std::function<void()> run = std::move(insideFrameLoop);
        run();
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(kFrameQuitCode);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK ModalProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleModalMessage(window, message, wParam, result))
        return result;
    if (message == kDestroyYourself) {
        DestroyWindow(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void CALLBACK Guard(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    PostQuitMessage(kGuardQuitCode);
}

bool TakeQuit() {
    MSG m;
    return PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

void Drain() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
}

// Another thread sends the modal window the message that destroys it while the loop waits in
// GetMessageW. A loop that was not woken is rescued after two seconds, and that is noted.
struct SentDestruction {
    HWND window;
    DWORD loopThread;
    HANDLE loopReturned;
    bool rescued = false;
};

DWORD WINAPI SendDestruction(void* value) {
    auto* s = static_cast<SentDestruction*>(value);
    Sleep(100);  // the loop is waiting by then
    SendMessageW(s->window, kDestroyYourself, 0, 0);
    if (WaitForSingleObject(s->loopReturned, 2000) == WAIT_TIMEOUT) {
        s->rescued = true;
        PostThreadMessageW(s->loopThread, WM_NULL, 0, 0);
    }
    return 0;
}

class NestedLoops : public ::testing::Test {
protected:
    void SetUp() override {
        Drain();
        frameWindow_ = frame_.OpenWindow(nullptr, L"frame", 0, 0, 200, 100, WS_POPUP, 0, FrameProc);
        ASSERT_NE(frameWindow_, nullptr);
    }
    void TearDown() override {
        if (IsWindow(frameWindow_))
            DestroyWindow(frameWindow_);
        Drain();
    }

    // Runs `inside` within the frame's loop; the frame loop's result.
    WPARAM RunFrame(std::function<void()> inside) {
        insideFrameLoop = std::move(inside);
        PostMessageW(frameWindow_, kRunInside, 0, 0);
        UINT_PTR guard = SetTimer(nullptr, 0, 4000, Guard);
        WPARAM code = frame_.RunMessageLoop(SW_HIDE);
        KillTimer(nullptr, guard);
        return code;
    }

    // A modal window over the frame: `whileOpen` acts on it before its loop runs; the loop's result.
    WPARAM RunModal(const std::function<void(HWND)>& whileOpen, bool* windowLeft = nullptr) {
        CNarvo modal;
        HWND window = modal.OpenWindow(frameWindow_, L"modal", 0, 0, 100, 50, WS_POPUP, 0, ModalProc);
        EXPECT_NE(window, nullptr);
        whileOpen(window);
        UINT_PTR guard = SetTimer(nullptr, 0, 3000, Guard);
        WPARAM code = modal.RunMessageLoop(SW_HIDE);
        KillTimer(nullptr, guard);
        if (windowLeft)
            *windowLeft = IsWindow(window) != 0;
        if (IsWindow(window))
            DestroyWindow(window);
        return code;
    }

    CNarvo frame_;
    HWND frameWindow_ = nullptr;
};

TEST_F(NestedLoops, AQuitTakenInsideIsPostedAgainAndEndsTheOuterLoopWithItsCode) {
    WPARAM inner = 0;
    bool windowLeft = false;
    WPARAM outer = RunFrame([&] { inner = RunModal([](HWND) { PostQuitMessage(37); }, &windowLeft); });
    EXPECT_EQ(inner, 37u);
    EXPECT_TRUE(windowLeft);  // the quit, not its window, ended the inner loop
    EXPECT_EQ(outer, 37u);
    EXPECT_FALSE(TakeQuit());
}

// The fault the editor had: the frame's WM_CLOSE, posted right behind the modal window's close,
// must reach the frame's own loop, whatever the modal window did at its destruction.
TEST_F(NestedLoops, AFrameClosePostedBehindTheModalCloseEndsTheOuterLoopWithTheFramesCode) {
    bool frameLeftInside = false;
    WPARAM outer = RunFrame([&] {
        RunModal([&](HWND window) {
            PostMessageW(window, WM_CLOSE, 0, 0);
            PostMessageW(frameWindow_, WM_CLOSE, 0, 0);
        });
        frameLeftInside = IsWindow(frameWindow_) != 0;
    });
    EXPECT_TRUE(frameLeftInside);  // the inner loop did not close the frame
    EXPECT_EQ(outer, static_cast<WPARAM>(kFrameQuitCode));
    EXPECT_FALSE(IsWindow(frameWindow_));
    EXPECT_FALSE(TakeQuit());
}

enum class Going { ClosedByAPostedMessage, DestroyedInASentMessage };

struct EndCase {
    const char* name;
    Going going;
    bool nested;
};

class LoopEnd : public NestedLoops, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LoopEnd, EndsWhenItsWindowIsGoneAndLeavesNoQuit) {
    const EndCase& c = GetParam();
    WPARAM inner = kGuardQuitCode;
    bool quitLeft = true;
    SentDestruction sent{nullptr, GetCurrentThreadId(), CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    HANDLE sender = nullptr;
    auto modal = [&] {
        inner = RunModal([&](HWND window) {
            if (c.going == Going::ClosedByAPostedMessage) {
                PostMessageW(window, WM_CLOSE, 0, 0);
                return;
            }
            sent.window = window;
            sender = CreateThread(nullptr, 0, SendDestruction, &sent, 0, nullptr);
        });
        SetEvent(sent.loopReturned);
        quitLeft = TakeQuit();
    };
    if (c.nested) {
        WPARAM outer = RunFrame([&] {
            modal();
            DestroyWindow(frameWindow_);  // the frame's loop still runs: its own quit ends it
        });
        EXPECT_EQ(outer, static_cast<WPARAM>(kFrameQuitCode));
    } else {
        modal();
    }
    if (sender) {
        WaitForSingleObject(sender, 5000);
        CloseHandle(sender);
    }
    CloseHandle(sent.loopReturned);
    EXPECT_EQ(inner, 0u);
    EXPECT_FALSE(quitLeft);
    EXPECT_FALSE(sent.rescued) << "the loop was not woken after its window went";
}

const EndCase kEndCases[] = {
    {"NestedClosedByAPostedMessage", Going::ClosedByAPostedMessage, true},
    {"NestedDestroyedInASentMessage", Going::DestroyedInASentMessage, true},
    {"AloneClosedByAPostedMessage", Going::ClosedByAPostedMessage, false},
    {"AloneDestroyedInASentMessage", Going::DestroyedInASentMessage, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, LoopEnd, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

}  // namespace
