/*
 * Builds a FreeBASIC text by writing one fixed table of lines again and again, with a running
 * number in place of each backtick. The number starts at the seed and grows by one per block, so
 * the marked names differ between blocks while the other lines repeat unchanged. Nothing random or
 * stored is involved, which makes the result depend on the two arguments alone.
 */
#include "editing/formatter_corpus.h"

#include <string_view>

namespace {

// One block of mixed constructs; "`" stands for a number that differs from block to block.
constexpr std::string_view kBlock[] = {
    "#define MAX` (a)",
    "#define SQR`(x) ((x)*(x))",
    "#ifdef __FB_WIN32__",
    "#include once \"windows.bi\"",
    "#endif",
    "%WM_USER`=&H400 ' equate",
    "$TITLE` = \"it's \"\"quoted\"\"\"",
    "Const PI` = 3.14159",
    "Dim Shared counter` As Integer",
    "Dim a` As Long, b` As String ' two",
    "Dim As Integer x`(1) = {1, 2}, y`",
    "Dim As Integer Ptr p`, q`",
    "Dim v` As Double = f(1, 2, 3)",
    "DIM z` as UINTEGER",
    "Dim As UINTEGER u`, w`",
    "Dim s` As String = \" as \"",
    "Type Point`",
    "   x As Single",
    "   y As Single",
    "End Type",
    "REM ========",
    "REM = is the assignment",
    "' a comment line with a ' and \"quotes\"",
    "/' a block comment",
    "   x = 1 ' inside",
    "'/",
    "Function Area`(ByVal r As Double) As Double",
    "\tDim t As Double = r*r*PI`",
    "\tIf r<=0 Then Return 0",
    "\tIf r>100 Then",
    "\t\tt /= 2 : t \\= 1 : t ^= 2",
    "\tElseIf r<>50 Then",
    "\t\tt Mod= 7 : t Shl= 1 : t And= &HFF",
    "\tElse",
    "\t\tt -= 1e-5 : t += 2.5E+3 : t *= .5",
    "\tEnd If",
    "\tSelect Case r",
    "\tCase 1 To 5",
    "\t\tPrint !\"tab\\there \\\"q\\\"\", \"it's\";",
    "\tCase Else",
    "\t\tPrint $\"plain\\\"",
    "\tEnd Select",
    "\tFor i As Integer = 1 To 3 : Next",
    "\tFor i As Integer = 1 To 10",
    "\t\tDo While i < 5",
    "\t\t\ti = i + 1",
    "\t\tLoop",
    "\tNext i",
    "\tWhile t > 1 : t = t / 2 : Wend",
    "\tWith pt",
    "\t\tPrint .x, .y : .x = -.y",
    "\tEnd With",
    "\tDatabase.Open()",
    "\tDATA 1, 2, \"three, four\"",
    "\tresult_ = name_",
    "\tt = t + _",
    "\t\t1 + _ ' continued",
    "\t\t2",
    "\tAsm",
    "\t\tmov eax, [ebx+4]",
    "\tEnd Asm",
    "here`:",
    "\tx = 1 : REM inline  remark , kept",
    "\tp = @t : *p = 3 : s = \"a\" & \"b\" : s &= \"c\"",
    "\tIf (r) Then Print \"a long line that goes past the comment column here\" ' placed above",
    "\tReturn t",
    "End Function",
    "Sub Main`()",
    "Scope",
    "   Dim k As Integer",
    "End Scope",
    "End Sub",
    "",
};

}  // namespace

std::string GenerateFormatterCorpus(std::size_t targetBytes, unsigned seed) {
    std::string text;
    // The extra room is for the last block, which is written whole and so may run past the target.
    text.reserve(targetBytes + 4096);
    // The size is tested only between blocks, so no construct is cut in the middle; a target of 0
    // gives an empty text. With seed 1 the first block has "Dim a1 As Long, b1 As String ' two"
    // and the second has a2 and b2, which is also how a text with seed 2 begins.
    for (unsigned n = seed; text.size() < targetBytes; ++n) {
        const std::string number = std::to_string(n);
        for (std::string_view line : kBlock) {
            for (char c : line) {
                if (c == '`')
                    text += number;
                else
                    text += c;
            }
            text += "\r\n";
        }
    }
    return text;
}
