// The whole-document formatter command (3026), its progress pop-up, and the formatting of one
// file in place through the portable engine (editing/formatter.h).
#pragma once

#include <windows.h>

#include <string>

// Formats the active document after asking; the editor's own sources and files other than
// .bas, .bi and .inc are refused, and so is any document when there is no temporary folder. The
// text is replaced in one undo step only when every step worked (a failed file step is shown);
// the caret keeps its line, or goes to the line where the formatter stopped.
void ReformatActiveDocument(HWND frame);

// -1 when the path is empty, the file does not exist or a file step failed (its message shown);
// else the line at which the formatter stopped on an error (its message shown), or 0 when the
// file was formatted. The file is changed only when it was formatted.
int FormatSourceFile(const std::wstring& path);

// The exchange file of command 3026 in the user's temporary folder; "" when there is none.
std::wstring ReformatTempFile();

// Seam for tests: the next run of FormatSourceFile fails at this file step with the error.
enum class FormatFileStep { None, BackupCopy, Read, TemporaryName, Write, CopyBack };
void FailNextFormatStep(FormatFileStep step, DWORD error);
