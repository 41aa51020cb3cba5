// One row of accessors per element of kStyleElements, in the same order.
#include "options/style_settings.h"

#include "app/virn.h"

// Builds the accessor table from macros that paste a settings key into the names of its VIRN
// getter and setter. A pair the element lacks becomes two null pointers, which callers test before
// use.
#define PAIR(Key) &VIRN::Get##Key, &VIRN::Set##Key
#define NONE nullptr, nullptr
#define TEXT_STYLE(P)                                                                              \
    {PAIR(P##ForeColor), PAIR(P##BackColor), PAIR(P##FontName), PAIR(P##FontCharset), PAIR(P##FontSize), \
     PAIR(P##FontBold), PAIR(P##FontItalic), PAIR(P##FontUnderline)}
#define COLOURS(fore, back) {fore, back, NONE, NONE, NONE, NONE, NONE, NONE}
#define TWO_COLOURS(P) COLOURS(PAIR(P##ForeColor), PAIR(P##BackColor))

// Rows are matched to kStyleElements by position alone: index 9 is FoldMargin in both. A row out
// of place would compile and edit another element's settings.
const StyleSettings kStyleSettings[kStyleElementCount] = {
    TEXT_STYLE(Default),
    COLOURS(PAIR(CaretForeColor), NONE),
    COLOURS(NONE, PAIR(CaretLineBackColor)),
    TWO_COLOURS(Codetip),
    TEXT_STYLE(Comment),
    TEXT_STYLE(Constant),
    TWO_COLOURS(Edge),
    TWO_COLOURS(Fold),
    TWO_COLOURS(FoldOpen),
    TWO_COLOURS(FoldMargin),
    TEXT_STYLE(Identifier),
    TWO_COLOURS(IndentGuide),
    TEXT_STYLE(Keyword),
    TEXT_STYLE(Number),
    TEXT_STYLE(LineNumber),
    TEXT_STYLE(Operator),
    TEXT_STYLE(Preprocessor),
    TWO_COLOURS(Selection),
    TEXT_STYLE(String),
    TWO_COLOURS(Whitespace),
};
