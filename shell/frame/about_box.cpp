// About texts: caption text 300 + name and version; body of name and version, texts 301 and
// 302, and the credit line. Missing language texts leave the name and version standing.
#include "shell/frame/about_box.h"

#include "app/language.h"
#include "framework/text_convert.h"
#include "app/message_box.h"

namespace {
const char kProgramAndVersion[] = "VIRN_FB 1.05";
const char kCreditLine[] = "A FreeBASIC editor built on Scintilla";
}  // namespace

std::string AboutCaption() { return UiTextOf(300) + kProgramAndVersion; }

std::string AboutText() {
    return std::string(kProgramAndVersion) + "\r\n" + UiTextOf(301) + "\r\n" + UiTextOf(302) +
           "\r\n" + kCreditLine;
}

void ShowAbout(HWND owner) {
    ShowMessage(owner, AnsiToWide(AboutText()), MB_ICONINFORMATION, AnsiToWide(AboutCaption()));
}
