// Portable rules of the editing commands, the procedure list, code tips and macros, as tables.
#include "editing/code_tip_rules.h"
#include "editing/basic_reader.h"
#include "editing/column_alignment.h"
#include "editing/operator_spacing.h"
#include "editing/procedure_list.h"
#include "editing/text_rewrite_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A row for the single-line tables: the line as typed and the full line expected back, both
// without a line end.
struct Case {
    std::string in;
    std::string out;
};

TEST(OperatorSpacing, SpacesOperatorsAndKeepsTokensStringsAndComments) {
    // What counts as an operator depends on its neighbours. A minus after "=", "*", "(" or "," is
    // a sign and stays on its operand. In 1e-5 it belongs to the exponent, but in &H1E-5 the E is
    // a hex digit, so the minus is an operator. "&" directly behind a name is its suffix, and
    // behind a blank it starts "&=". Leading blanks and tabs stay, trailing ones go.
    const Case cases[] = {
        {"a<>b", "a <> b"},
        {"x=-1", "x = -1"},
        {"f(a,b)", "f(a, b)"},
        {"if a<=b  and c>=d then", "if a <= b and c >= d then"},
        {"a < > b", "a < > b"},  // two tokens as written: joined they would read as one
        {"a > = b", "a > = b"},
        {"a=<b", "a =< b"},
        {"i+=1", "i += 1"},
        {"x/=2", "x /= 2"},
        {"s&=t", "s& = t"},  // the "&" is the name's type suffix
        {"s &=t", "s &= t"},
        {"p->x=1", "p->x = 1"},
        {"y=1e-5+2.5E+3", "y = 1e-5 + 2.5E+3"},
        {"z=a-b", "z = a - b"},
        {"f(-1,-x)", "f(-1, -x)"},
        {"a = b*-1", "a = b * -1"},
        {"s=\"a=b, c\"+t", "s = \"a=b, c\" + t"},
        {"p = (a).b", "p = (a).b"},
        {"( a )", "(a)"},
        {"a ,b", "a, b"},
        {"    x=1", "    x = 1"},
        {"\tx=1   ", "\tx = 1"},
        {"HEX=&H1E-5", "HEX = &H1E - 5"},
    };
    for (const Case& c : cases) {
        // Reading a line updates the state, so each row needs a fresh one, or an open comment in
        // one row would change the next.
        LineReadState state;
        EXPECT_EQ(SpaceOperatorsInLine(c.in, state).value_or("<none>"), c.out) << c.in;
        // None of these rows opens a block comment, so the depth has to be back at 0; "x/=2" in
        // particular must not pass for an opener.
        EXPECT_EQ(state.blockDepth, 0) << c.in;
    }
}

TEST(OperatorSpacing, PutsTheCommentBackAtItsColumnUntouched) {
    // In the first row the comment starts at column 10; the spaced code is 5 long, so 5 blanks
    // bring it back there. In the second the code grows to 13 and runs past column 10, so the
    // comment moves to 14, one blank behind it. The apostrophe in "it's" lies in a string and
    // starts no comment.
    const Case cases[] = {
        {"x=1       ' a=b,c", "x = 1     ' a=b,c"},
        {"total=a+b 'sum", "total = a + b 'sum"},
        {"   ' a=b", "   ' a=b"},
        {"\t' a=b", "\t' a=b"},
        {"s=\"it's\"  ' x", "s = \"it's\" ' x"},
    };
    for (const Case& c : cases) {
        LineReadState state;
        EXPECT_EQ(SpaceOperatorsInLine(c.in, state).value_or("<none>"), c.out) << c.in;
    }
}

TEST(OperatorSpacing, LeavesBlankLinesAndEndsAnOpenStringAtTheLineEnd) {
    // One state serves all four calls on purpose: the string left open in the third must not reach
    // into the fourth, where a=b is spaced as code again. Blanks inside the open string are kept,
    // although trailing blanks behind code are removed.
    LineReadState state;
    EXPECT_FALSE(SpaceOperatorsInLine("   ", state));
    EXPECT_FALSE(SpaceOperatorsInLine("", state));
    EXPECT_EQ(SpaceOperatorsInLine("s=\"open  ", state), "s = \"open  ");
    EXPECT_EQ(SpaceOperatorsInLine("a=b\" c=d", state), "a = b\" c=d");
}

// Lines in, the lines spacing gives, the lines alignment gives: strings, comments and tokens as
// FreeBASIC reads them stay byte for byte, whatever the lines before them held.
struct BlockCase {
    // Printed when a row fails, since a whole block of lines is hard to tell apart.
    const char* name;
    // The lines form one block and are read in order, because a comment or a continuation may run
    // from one to the next.
    std::vector<std::string> in;
    // Holds an entry for each input line, the unchanged ones included, because whole vectors are
    // compared; the same goes for the aligned lines.
    std::vector<std::string> spaced;
    std::vector<std::string> aligned;
};

// Aligned comments start two blanks behind the longest code of the block. With y = "a=b" at 9
// characters the column is 11, so "x = 1" gets 6 blanks, and a line that is all comment is moved
// there too. A line that begins inside a block comment is not aligned even where code follows the
// closer, while spacing does treat that code: "end '/ b=2" shows both. A continuation "_" can be a
// column of its own: after "DATA Jones-Smith, " it stands at 18, which pushes the "=" of z=3 to
// 18.
const BlockCase kReadAsFreeBasic[] = {
    {"inline block comment", {"Dim As ZString Ptr a, /'b,'/ c"},
     {"Dim As ZString Ptr a, /'b,'/ c"}, {"Dim As ZString Ptr a, /'b,'/ c"}},
    {"code after an inline block comment", {"x=1 /' a = b '/ +y"},
     {"x = 1 /' a = b '/ + y"}, {"x = 1 /' a = b '/ + y"}},
    {"block comment across lines, nested",
     {"a=1 /' start a=b", "  still=comment /' nested '/ x=y", "end '/ b=2"},
     {"a = 1 /' start a=b", "  still=comment /' nested '/ x=y", "end '/ b = 2"},
     {"a = 1 /' start a=b", "  still=comment /' nested '/ x=y", "end '/ b=2"}},
    {"escaped string", {"s=!\"x\\\"=y\"+t"}, {"s = !\"x\\\"=y\" + t"}, {"s = !\"x\\\"=y\" + t"}},
    {"explicit plain string", {"s=$\"c:\\\"+f"}, {"s = $\"c:\\\" + f"}, {"s = $\"c:\\\" + f"}},
    {"quote in a comment", {"x=1 ' it\"s", "y=\"a=b\"", "z=2"},
     {"x = 1 ' it\"s", "y = \"a=b\"", "z = 2"}, {"x = 1      ' it\"s", "y = \"a=b\"", "z = 2"}},
    {"quote in a REM", {"REM say \"hi", "a=1: REM x=y", "b=\"p=q\""},
     {"REM say \"hi", "a = 1: REM x=y", "b = \"p=q\""},
     {"           REM say \"hi", "a = 1:     REM x=y", "b = \"p=q\""}},
    // REM is a whole word: what cannot go on with a name ends it, and the rest is comment.
    {"REM glued to what follows", {"Rem=1", "REM'x=y", "rem:x=1", "a=1:Rem(b=2)", "y=2"},
     {"Rem=1", "REM'x=y", "rem:x=1", "a = 1: Rem(b=2)", "y = 2"},
     {"        Rem=1", "        REM'x=y", "        rem:x=1", "a = 1:  Rem(b=2)", "y = 2"}},
    {"names that begin with REM", {"Remark=1", "Rem_x=1", "rem1=2"},
     {"Remark = 1", "Rem_x = 1", "rem1 = 2"}, {"Remark = 1", "Rem_x  = 1", "rem1   = 2"}},
    // A type suffix leaves REM a comment (only the QB dialect makes "Rem%" a variable).
    {"REM with a type suffix",
     {"Rem% note: a=b+c", "x = 1 Rem! a=b+c", "REM#x=1+2", "y = 2 REM## a=b+c", "Rem%=3", "z=1"},
     {"Rem% note: a=b+c", "x = 1 Rem! a=b+c", "REM#x=1+2", "y = 2 REM## a=b+c", "Rem%=3", "z = 1"},
     {"       Rem% note: a=b+c", "x = 1  Rem! a=b+c", "       REM#x=1+2", "y = 2  REM## a=b+c",
      "       Rem%=3", "z = 1"}},
    {"C habits in comments", {"x=1 '/* note */", "'// y=2", "y=2"},
     {"x = 1 '/* note */", "'// y=2", "y = 2"}, {"x = 1  '/* note */", "       '// y=2", "y = 2"}},
    {"data items as written", {"DATA 1,2,\"a=b\",c-d"},
     {"DATA 1,2,\"a=b\",c-d"}, {"DATA 1,2,\"a=b\",c-d"}},
    {"member access after a closer", {"a(1).b=2"}, {"a(1).b = 2"}, {"a(1).b = 2"}},
    {"tabs between tokens", {"x\t=\t1"}, {"x = 1"}, {"x = 1"}},
    {"compound assignment word", {"x Mod=2"}, {"x Mod= 2"}, {"x Mod= 2"}},
    // REM ends a statement anywhere, and what follows it is comment text.
    {"REM after code", {"x=1 REM set x=y+1"}, {"x = 1 REM set x=y+1"}, {"x = 1  REM set x=y+1"}},
    {"REM after code opens no block comment", {"x = 1 REM ratio 1/'2", "y=2"},
     {"x = 1 REM ratio 1/'2", "y = 2"}, {"x = 1  REM ratio 1/'2", "y = 2"}},
    {"REM after THEN", {"If a=1 Then REM c=d"}, {"If a = 1 Then REM c=d"},
     {"If a = 1 Then  REM c=d"}},
    {"REM after ELSE", {"If a Then b=1 Else REM e=f"}, {"If a Then b = 1 Else REM e=f"},
     {"If a Then b = 1 Else  REM e=f"}},
    {"REM after a line number", {"10 REM g=h"}, {"10 REM g=h"}, {"10  REM g=h"}},
    {"REM after a label", {"lbl: REM i=j"}, {"lbl: REM i=j"}, {"lbl:  REM i=j"}},
    // DATA after a line number; its items end at a comment, a block comment or ":".
    {"DATA after a line number", {"20 DATA Jones-Smith,x=1"}, {"20 DATA Jones-Smith,x=1"},
     {"20 DATA Jones-Smith,x=1"}},
    {"DATA items before a block comment", {"DATA 1,2 /' table", "a=b", "'/ c=d"},
     {"DATA 1,2 /' table", "a=b", "'/ c = d"}, {"DATA 1,2 /' table", "a=b", "'/ c=d"}},
    {"DATA items before comments", {"DATA a-b, \"c'd\" ' e=f", "DATA x REM y=z"},
     {"DATA a-b, \"c'd\" ' e=f", "DATA x REM y=z"},
     {"DATA a-b, \"c'd\"  ' e=f", "DATA x           REM y=z"}},
    {"DATA items before a statement", {"DATA PREMIUM,\"a:b\",c:d=1"},
     {"DATA PREMIUM,\"a:b\",c:d = 1"}, {"DATA PREMIUM,\"a:b\",c:d = 1"}},
    {"DATA items go on after a continuation", {"DATA Jones-Smith, _ ' next", "   x=1,y-2", "z=3"},
     {"DATA Jones-Smith, _ ' next", "   x=1,y-2", "z = 3"},
     {"DATA Jones-Smith, _    ' next", "x=1,y-2", "z                 = 3"}},
    {"continued DATA items end at a statement", {"DATA a, _", "b-c, _", "d-e:f=1", "g=2"},
     {"DATA a, _", "b-c, _", "d-e:f = 1", "g = 2"},
     {"DATA a, _", "b-c,    _", "d-e:f   = 1", "g       = 2"}},
    {"DATA item ending in a name's _", {"DATA a_", "x=1"}, {"DATA a_", "x = 1"},
     {"DATA a_", "x       = 1"}},
    // A "_" before anything but a name character continues the line; the rest is ignored.
    {"continuation before a block comment opener", {"x = a + _ /' note", "b=1", "c=2"},
     {"x = a + _ /' note", "b = 1", "c = 2"}, {"x = a + _  /' note", "b = 1", "c = 2"}},
    {"continuation before words", {"a=f(1, _ first=arg"}, {"a = f(1, _ first=arg"},
     {"a = f(1, _  first=arg"}},
    // "=>" is one token, also right after the operator of a compound assignment.
    {"arrow after a compound operator", {"i+=>1", "j and=>2"}, {"i +=> 1", "j and=> 2"},
     {"i +=>   1", "j and=> 2"}},
    {"arrow apart from its operator", {"i + => 1"}, {"i + => 1"}, {"i + => 1"}},
    {"arrow after a concatenation", {"s &=>t"}, {"s &=> t"}, {"s &=> t"}},
    {"arrow after a type suffix", {"s&=>t"}, {"s& => t"}, {"s& => t"}},
};

TEST(OperatorSpacing, ReadsStringsAndCommentsAsFreeBasicDoes) {
    for (const BlockCase& c : kReadAsFreeBasic) {
        // A single state runs through the whole block here, so that what one line leaves open
        // reaches the next.
        LineReadState state;
        std::vector<std::string> spaced;
        for (const std::string& line : c.in)
            spaced.push_back(SpaceOperatorsInLine(line, state).value_or(line));
        EXPECT_EQ(spaced, c.spaced) << c.name;
        std::vector<std::string> aligned;
        // Alignment takes the block in one call, as its column widths depend on all the lines
        // together. It starts again from the raw input, not from the spaced lines.
        std::vector<std::optional<std::string>> out = AlignColumnLines(c.in, 4);
        for (std::size_t i = 0; i < out.size(); ++i)
            aligned.push_back(out[i].value_or(c.in[i]));
        EXPECT_EQ(aligned, c.aligned) << c.name;
    }
}

TEST(OperatorSpacing, StartsFromTheStateOfTheLinesAbove) {
    const std::vector<std::string> text = {"a=1 /' open", "still=open", "'/ b=2 _", "c=3", "d=4"};
    auto line = [&](int i) { return text[std::size_t(i)]; };
    LineReadState inside = ReadStateBefore(1, 0, line);
    EXPECT_EQ(inside.blockDepth, 1);
    // A line wholly inside a comment comes back as text equal to the input, not as an empty
    // optional.
    EXPECT_EQ(SpaceOperatorsInLine(text[1], inside), "still=open");
    LineReadState carried = ReadStateBefore(3, 0, line);
    EXPECT_EQ(carried.blockDepth, 0);
    EXPECT_TRUE(carried.continuing);
    LineReadState plain = ReadStateBefore(4, 0, line);
    EXPECT_EQ(plain.blockDepth, 0);
    EXPECT_FALSE(plain.continuing);
    // Starting at depth 1, the first line begins as comment text and is left alone. It also gives
    // no widths or indentation to the block: "a=1" is aligned as if it stood by itself.
    EXPECT_EQ(AlignColumnLines({"  x=1 '/ y=2", "a=1"}, 4, LineReadState{1, false}),
              (std::vector<std::optional<std::string>>{std::nullopt, "a = 1"}));
}

TEST(ColumnAlignment, PadsColumnsAndSharesOneCommentColumn) {
    using Lines = std::vector<std::optional<std::string>>;
    EXPECT_EQ(AlignColumnLines({"a=1", "bbb=22"}, 4), (Lines{"a   = 1", "bbb = 22"}));
    // The block takes its smallest indentation, 2, with the tab counted as 4 and the empty line
    // ignored. The longest code, "  bbb = 22", is 10 long, so both comments start at column 12.
    EXPECT_EQ(AlignColumnLines({"    a=1 ' one", "", "  bbb=22", "\tcc=3 'three"}, 4),
              (Lines{"  a   = 1   ' one", std::nullopt, "  bbb = 22", "  cc  = 3   'three"}));
    // The blank inside the string must not split it into two columns.
    EXPECT_EQ(AlignColumnLines({"s=\"a b\"", "tt=x"}, 4), (Lines{"s  = \"a b\"", "tt = x"}));
    // Operators of a column line up at their first character, so "+=" and "<=" both start at 3.
    EXPECT_EQ(AlignColumnLines({"i+=1", "jj<=2"}, 4), (Lines{"i  += 1", "jj <= 2"}));
    EXPECT_EQ(AlignColumnLines({"   ", "\t"}, 4), (Lines{std::nullopt, std::nullopt}));
}

// Tabs here advance to the next tab stop, unlike the indentation width, where a tab counts in
// full.
TEST(TabExpansion, CountsColumnsPerCharacterAndKeepsEveryOtherByte) {
    ColumnUnits ansi;
    ColumnUnits utf8;
    utf8.utf8 = true;
    EXPECT_EQ(ExpandTabs("a\tb", 4, ansi), "a   b");
    // The column starts again at 0 after CR LF and after a lone LF. Behind "ab" it is 6, so the
    // tab gives 2 blanks; behind "12345" it is 5 and gives 3.
    EXPECT_EQ(ExpandTabs("\tab\tc\r\n12345\tx\n\t", 4, ansi), "    ab  c\r\n12345   x\n    ");
    // Five characters in seven bytes: the column is 5, so the tab fills 3 blanks up to 8. Counting
    // bytes would give 1.
    EXPECT_EQ(ExpandTabs("Gr\xC3\xBC\xC3\x9F" "e\tx", 4, utf8), "Gr\xC3\xBC\xC3\x9F" "e   x");
    // The lengths are passed because a plain literal would end at the NUL byte, which counts as
    // one column and is kept.
    EXPECT_EQ(ExpandTabs(std::string("a\0\tb", 4), 4, ansi), std::string("a\0  b", 5));
    EXPECT_EQ(ExpandTabs("\xF0\x9F\x98\x80\tx", 4, utf8), "\xF0\x9F\x98\x80  x");  // two UTF-16 units
    // Bytes that form no valid UTF-8 count one column each and pass through unchanged.
    EXPECT_EQ(ExpandTabs("\xFF\xFE\tx", 4, utf8), "\xFF\xFE  x");
    ColumnUnits dbcs;
    // With 0x82 marked as a lead byte, it and the byte behind it count as one column, so the tab
    // gives 3 blanks, not 2.
    dbcs.leadBytes.set(0x82);
    EXPECT_EQ(ExpandTabs("\x82\xA0\tx", 4, dbcs), "\x82\xA0   x");
    // A tab width of 0, like 257 below, leaves the tabs in place.
    EXPECT_EQ(ExpandTabs("a\tb", 0, ansi), "a\tb");
    EXPECT_EQ(ExpandTabs("a\tb", 257, ansi), "a\tb");
}

TEST(BlockComments, MarkBeforeTheIndentationAndTakeItBack) {
    // The result is the new leading part, the mark plus the old indentation, and not the whole
    // line. A line of blanks alone gives nothing, so commenting a block skips it.
    EXPECT_EQ(CommentedIndentation("    x = 1\r\n"), "'    ");
    EXPECT_EQ(CommentedIndentation("x"), "'");
    EXPECT_FALSE(CommentedIndentation(" \t\r\n"));
    EXPECT_EQ(UncommentedLength("'    x"), 1u);
    // The length counts what stands up to and including the mark: four blanks and the mark make 5.
    // A mark behind code is an ordinary comment and gives nothing.
    EXPECT_EQ(UncommentedLength("    'x"), 5u);
    EXPECT_FALSE(UncommentedLength("    x 'y"));
    // The flag says that the selection ends at the very start of its last line, which is then left
    // out: 5 becomes 4. The result does not fall below the first line, so 2 to 2 stays 2.
    EXPECT_EQ(LastSelectedLine(2, 5, true), 4);
    EXPECT_EQ(LastSelectedLine(2, 5, false), 5);
    EXPECT_EQ(LastSelectedLine(2, 2, true), 2);
}

// One scan object reads all the lines, because it remembers the enclosing class and interface and
// a header continued on the next line. Lines that finish no header add no item.
std::vector<std::string> Scan(const std::vector<std::string>& lines) {
    ProcedureListScan scan;
    std::vector<std::string> items;
    for (const std::string& line : lines)
        if (auto item = scan.Next(line))
            items.push_back(*item);
    return items;
}

TEST(ProcedureList, ClassifiesHeadersWithTheirContext) {
    using Items = std::vector<std::string>;
    // The type suffix "&" is left out of the name, and the assignment to FUNCTION is not listed.
    EXPECT_EQ(Scan({"SUB Main\r\n", "  FUNCTION Calc&(x) AS LONG\r\n", "FUNCTION = 1\r\n"}),
              (Items{"Main <sub>", "Calc <function>"}));
    // The braces show the context at that line: Stack.IStack inside both, Stack after END
    // INTERFACE, and empty after END CLASS. A leading tab is accepted here, unlike in the
    // procedure bounds.
    EXPECT_EQ(Scan({"CLASS Stack\r\n", "INTERFACE IStack\r\n", "\tPROPERTY GET Count() AS LONG\r\n",
                    "END INTERFACE\r\n", "PROPERTY SET Count(v)\r\n", "METHOD Push(x)\r\n",
                    "END CLASS\r\n", "METHOD Loose()\r\n"}),
              (Items{"Stack <class>", "IStack <interface>", "Count <get property> {Stack.IStack}",
                     "Count <set property> {Stack}", "Push <method> {Stack}", "Loose <method> {}"}));
    // CALLBACK shows in the label just when STATIC stands before it; on its own, CALLBACK FUNCTION
    // is listed as a plain function, as is THREAD FUNCTION.
    EXPECT_EQ(Scan({"CALLBACK FUNCTION DlgProc(hDlg)\r\n", "STATIC CALLBACK FUNCTION Cb(h)\r\n",
                    "STATIC SUB Tidy\r\n", "THREAD FUNCTION Worker(p)\r\n", "MACRO Twice(x)=x*2\r\n",
                    "MACRO FUNCTION Mf(y)\r\n", "FASTPROC FUNCTION Quick(a)\r\n", "CLASS METHOD Make()\r\n"}),
              (Items{"DlgProc <function>", "Cb <callback function>", "Tidy <sub>", "Worker <function>",
                     "Twice <macro>", "Mf <macro function>", "Quick <fastproc function>",
                     "Make <method> {}"}));
}

TEST(ProcedureList, JoinsContinuedHeadersAndCutsNames) {
    using Items = std::vector<std::string>;
    // A header ending in "_" waits for the next line to supply the name, and its kind is kept
    // until then.
    EXPECT_EQ(Scan({"SUB _\r\n", "  Split(a)\r\n", "STATIC FUNCTION  _\r\n", "Later(b)\r\n",
                    "CALLBACK FUNCTION _\r\n", "Cb2(c)\r\n"}),
              (Items{"Split <sub>", "Later <function>", "Cb2 <function>"}));
    // ALIAS ends the name as a whole word in either case; inside GetAliasName or myalias_x it is
    // part of the name.
    EXPECT_EQ(Scan({"SUB Foo ALIAS \"Bar\" (x)\r\n", "SUB GetAliasName()\r\n", "SUB myalias_x alias \"q\"\r\n"}),
              (Items{"Foo <sub>", "GetAliasName <sub>", "myalias_x <sub>"}));
    // A header without a line end gives no item, while a lone LF is enough to finish one.
    EXPECT_EQ(Scan({"SUB Last"}), Items{});
    EXPECT_EQ(Scan({"SUB Lf\n"}), Items{"Lf <sub>"});
    EXPECT_EQ(Scan({"SUB a, b\r\n", "SUB c,\r\n", "SUB !@#\r\n"}), Items{});
}

TEST(CodeTips, LaysOutOneParameterPerLine) {
    // Each line that is broken ends in " _", so the laid-out declaration still reads as one
    // continued statement. Later parameters start with their comma; the text behind the closing
    // bracket stays on its line.
    EXPECT_EQ(LayOutCodeTip("FUNCTION Calc (a AS LONG, b AS LONG) AS LONG"),
              "FUNCTION Calc ( _\n  a AS LONG _\n, b AS LONG _\n) AS LONG");
    // An empty parameter list is not broken over lines, though its blank becomes two.
    EXPECT_EQ(LayOutCodeTip("SUB Beep ( )"), "SUB Beep (  )");
    EXPECT_EQ(LayOutCodeTip("SUB  Go( x ,y )"), "SUB Go( _\n  x _\n, y _\n)");
    EXPECT_EQ(LayOutCodeTip("PLAIN"), "PLAIN");
}

TEST(CodeTips, ReadsRecordFieldsAndCompletionWords) {
    // The name field is 64 characters wide, 11 for the name and 53 blanks. The declaration starts
    // behind it and loses its trailing blanks; a record too short to reach it gives an empty one.
    std::string record = "MessageBoxA" + std::string(53, ' ') + "FUNCTION MessageBoxA (h AS HWND)  ";
    EXPECT_EQ(CodeTipName(record), "MessageBoxA");
    EXPECT_EQ(CodeTipDeclaration(record), "FUNCTION MessageBoxA (h AS HWND)");
    EXPECT_TRUE(CodeTipNameIs(record, "messageboxa"));
    EXPECT_EQ(CodeTipDeclaration("short"), "");

    CompletionWords words;
    // Words that differ in case alone are one entry, and the spelling added first stays, here
    // Count. Co_b comes after Count, as "_" sorts behind the capital letters but before the small
    // ones.
    for (const char* w : {"Count", "COUNT", "cold", "Co_b", "beta", "count"})
        words.Add(w);
    EXPECT_EQ(words.Joined(), "beta cold Count Co_b");
    // Matches ignore case and come back in capitals. A word needs a blank behind it to be found,
    // so the last one, coX, is missing; the keyword file rules put that blank after each line.
    EXPECT_EQ(KeywordsStartingWith("| color const copy coX", "Co"),
              (std::vector<std::string>{"COLOR", "CONST", "COPY"}));
    EXPECT_EQ(KeywordsStartingWith("| color const ", "CO"), (std::vector<std::string>{"COLOR", "CONST"}));
}

TEST(KeyboardMacros, KeysAndRecords) {
    // The digit is the distance from 3700 for Alt and from 3710 for Ctrl, so 3719 gives Ctrl9 and
    // 3720 is past the range.
    EXPECT_EQ(MacroKeyOf(3703), "Alt3");
    EXPECT_EQ(MacroKeyOf(3710), "Ctrl0");
    EXPECT_EQ(MacroKeyOf(3719), "Ctrl9");
    EXPECT_EQ(MacroKeyOf(3720), "");
    // The key field is 75 characters wide, 4 for the key and 71 blanks, and the macro text starts
    // at offset 75.
    std::string record = std::string("alt3") + std::string(71, ' ') + "Print 1\r\n";
    EXPECT_EQ(MacroTextOf(record, "Alt3"), "Print 1\r\n");
    EXPECT_FALSE(MacroTextOf(record, "Alt4"));
    // Exactly 75 characters hold a key but no text, which counts as no macro; one more character,
    // as in the last check, gives "P".
    EXPECT_FALSE(MacroTextOf(record.substr(0, 75), "Alt3"));
    EXPECT_FALSE(MacroTextOf("Alt3", "Alt3"));
    EXPECT_EQ(MacroTextOf(record.substr(0, 76), "ALT3"), "P");
}

}  // namespace
