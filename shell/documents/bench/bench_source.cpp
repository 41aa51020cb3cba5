// The generated source grows procedure by procedure until it reaches the wanted size; the long
// procedure goes in once half of it is written.
#include "shell/documents/bench/bench_source.h"

namespace {

// With ten lines to a block, this also fixes where the middle of the long procedure lies, five
// lines per block from its start.
constexpr int kLongProcedureBlocks = 400;  // about 4,000 lines

// Counts line feeds, so for text that ends in a line break the result is also the 0-based number
// of the next line to be appended.
int CountLines(const std::string& text) {
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

// One block of nested statements, about ten lines, indented by the given blanks.
void AppendBlock(std::string& out, int n, const std::string& indent) {
    const std::string k = std::to_string(n);
    out += indent + "' block " + k + ": a comment with words that are not keywords\r\n";
    out += indent + "If total > " + k + " Then\r\n";
    out += indent + "    For i = 1 To " + k + "\r\n";
    out += indent + "        text = \"line \" & Str(i) & \" of " + k + "\"\r\n";
    out += indent + "        Select Case i Mod 3\r\n";
    out += indent + "        Case 0: total += i\r\n";
    out += indent + "        Case Else: total -= 1\r\n";
    out += indent + "        End Select\r\n";
    out += indent + "    Next i\r\n";
    out += indent + "End If\r\n";
}

// Even numbers give a Function and odd ones a Sub. Both take a parameter named total, so the same
// blocks fit either body.
void AppendProcedure(std::string& out, int n, int blocks) {
    const std::string k = std::to_string(n);
    const bool function = n % 2 == 0;
    out += "'' Procedure " + k + " of the generated source\r\n";
    out += function ? "Function Compute" + k + "(ByVal total As Long) As Long\r\n"
                    : "Sub Update" + k + "(ByRef total As Long)\r\n";
    out += "    Dim As Long i\r\n    Dim As String text\r\n";
    for (int b = 0; b < blocks; ++b)
        AppendBlock(out, n + b, "    ");
    out += function ? "    Return total\r\nEnd Function\r\n\r\n" : "End Sub\r\n\r\n";
}

}  // namespace

BenchSource GenerateBenchSource(std::size_t targetBytes) {
    BenchSource source;
    // The spare bytes cover the last short procedure, which may run past the target.
    source.text.reserve(targetBytes + 4096);
    source.text += "' Generated for the responsiveness benchmark\r\n#include once \"windows.bi\"\r\n\r\n";
    bool longWritten = false;
    // The size is tested only between procedures, so the text ends with a whole one. Nothing here
    // is random: equal targets give equal text.
    for (int n = 1; source.text.size() < targetBytes; ++n) {
        if (!longWritten && source.text.size() >= targetBytes / 2) {
            // Must be counted before the append. The 2,000 lines added below, less four heading
            // lines, land in the 200th of the 400 blocks.
            int start = CountLines(source.text);
            AppendProcedure(source.text, n, kLongProcedureBlocks);
            source.longProcedureMiddleLine = start + kLongProcedureBlocks * 5;
            longWritten = true;
            continue;
        }
        // Short procedures cycle through 2, 3, 4 and 1 blocks.
        AppendProcedure(source.text, n, 1 + n % 4);
    }
    return source;
}
