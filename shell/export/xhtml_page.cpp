// The page is built in one pass over the source. Text is escaped as it is written (not before the
// words are cut), a character of several bytes is copied whole (a trail byte never starts a word),
// and bytes that no XML page may hold or that are no character of the code page become a
// character reference to U+FFFD, so the page is well-formed for any source.
#include "shell/export/xhtml_page.h"

#include "framework/ascii_text.h"
#include "shell/export/page_charset.h"

#include <cctype>
#include <cstdint>

namespace {

// Turns source text into a complete XHTML page with coloured spans. XhtmlExportPage expands tabs,
// lets a PageBody walk the text once, tidies the empty spans that the walk leaves, and puts the
// result between Header and the closing tags. In PageBody, word bytes are copied out at once and
// EndWord replaces them when the finished word is a keyword, while OnByte opens and closes spans
// on punctuation. The open spans are tracked in members that EndLine resets, so colouring never
// carries over to the next line.
constexpr std::string_view kReplacement = "&#xFFFD;";

// The signs and '_' belong to the word so that a name is looked up whole: my_dim is one word, and
// the dim in it is not coloured.
bool IsWordByte(unsigned char c) {
    return std::isalnum(c) || c == '#' || c == '$' || c == '%' || c == '&' || c == '?' || c == '_';
}

bool XmlControl(unsigned char c) { return c < 0x20 && c != '\t' && c != '\r' && c != '\n'; }

// The values index tags_, so a new kind needs a larger array there and a tag set in the
// constructor.
enum class Span { None, Keyword, Comment, String, Assembler, Designer };

// Holds the output and the open-span state of one page. Build moves the output away, so an object
// is used once; PlainTag stays readable afterwards. The options are kept by reference and must
// outlive the object.
class PageBody {
public:
    explicit PageBody(const XhtmlPageOptions& o) : o_(o) {
        std::string head = "<span style=\"font-size: " + std::to_string(o.fontSize) + "pt; font-family: '";
        AppendXmlEscaped(head, o.fontName, o.codePage, true);
        head += "'";
        plainTag_ = head + ";\">";
        auto coloured = [&](const char* colour) { return head + "; color: " + colour + ";\">"; };
        tags_[static_cast<int>(Span::Keyword)] = coloured("#0000FF");
        tags_[static_cast<int>(Span::Comment)] = coloured("#008000");
        tags_[static_cast<int>(Span::String)] = coloured("#FF00EE");
        tags_[static_cast<int>(Span::Assembler)] = coloured("#FF0000");
        tags_[static_cast<int>(Span::Designer)] = coloured("#C06400");
    }

    const std::string& PlainTag() const { return plainTag_; }

    std::string Build(std::string_view text) {
        for (size_t i = 0; i < text.size();) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            if (IsWordByte(c)) {
                // A word is noted only outside coloured spans, so a keyword inside a comment,
                // string or assembler line keeps that span's colour. The output position is kept
                // apart from the source position because escaping lengthens the output.
                if (wordStart_ == npos && span_ == Span::None)
                    wordStart_ = i, wordOut_ = out_.size();
                i += Copy(text, i);
                continue;
            }
            // The word before this byte is settled first, because it may open a span that must
            // take this byte in: in "rem x" the blank already belongs to the comment.
            EndWord(text, i);
            if (c == '\r' || c == '\n') {
                size_t end = (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? i + 2 : i + 1;
                EndLine();
                i = end;
                continue;
            }
            i += OnByte(text, i, c);
        }
        EndWord(text, text.size());
        CloseSpan();
        ClosePlain();
        return std::move(out_);
    }

private:
    static constexpr size_t npos = std::string::npos;

    // The character at i, escaped; returns how many bytes it took.
    size_t Copy(std::string_view text, size_t i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        lastBlank_ = false;
        if (c >= 0x80) {
            size_t n = CharacterLength(text, i, o_.codePage);
            if (n == 0) {
                out_ += kReplacement;
                return 1;
            }
            out_.append(text.substr(i, n));
            return n;
        }
        AppendXmlEscaped(out_, text.substr(i, 1), o_.codePage);
        return 1;
    }

    size_t OnByte(std::string_view text, size_t i, unsigned char c) {
        // The closing quote is written before the span ends, so it keeps the string's colour. A
        // doubled quote inside a string closes one span and opens the next.
        if (c == '"' && span_ == Span::String) {
            out_ += '"';
            CloseSpan();
            lastBlank_ = false;
            return 1;
        }
        // While comment_ is set nothing opens a span, so quotes and '!' in a comment are plain
        // text. A byte that opens a span is not consumed here; it is written below, inside the new
        // span.
        if (!comment_) {
            if (c == '"' && span_ == Span::None)
                OpenSpan(Span::String, true);
            else if (c == ';' && span_ == Span::Assembler)
                CloseSpan(), OpenSpan(Span::Comment, false), comment_ = true;
            else if (c == '\'' && span_ != Span::String) {
                if (span_ == Span::Assembler)
                    CloseSpan();
                OpenSpan(Span::Comment, false);
                comment_ = true;
            } else if (c == '!' && span_ == Span::None)
                OpenSpan(Span::Assembler, true);
        }
        if (c == ' ') {
            // Browsers collapse a run of blanks, so every second one becomes a no-break space: of
            // four blanks, the second and the fourth do.
            out_ += lastBlank_ ? "&nbsp;" : " ";
            lastBlank_ = !lastBlank_;
            return 1;
        }
        return Copy(text, i);
    }

    // A keyword's copied bytes are cut off again and written anew in upper case inside a span; any
    // other word stays as it was copied.
    void EndWord(std::string_view text, size_t end) {
        if (wordStart_ == npos)
            return;
        std::string_view word = text.substr(wordStart_, end - wordStart_);
        wordStart_ = npos;
        // The blanks on both sides make this a whole-word match: in " dim as " the word dim is
        // found and di is not. The first and last entries need their outer blanks too.
        if (o_.keywordText.find(" " + LowerAscii(word) + " ") == std::string::npos)
            return;
        std::string upper = UpperAscii(word);
        out_.resize(wordOut_);
        // REM and #QORFORMS leave their span open with comment_ set, so the rest of the line takes
        // their colour. ASM leaves its span open as well, but a ';' or an apostrophe can still
        // start a comment. Other keywords close their span at once.
        if (upper == "REM" || upper == "#QORFORMS") {
            OpenSpan(upper == "REM" ? Span::Comment : Span::Designer, true);
            comment_ = true;
            AppendXmlEscaped(out_, upper, o_.codePage);
        } else if (upper == "ASM") {
            OpenSpan(Span::Assembler, true);
            AppendXmlEscaped(out_, upper, o_.codePage);
        } else {
            OpenSpan(upper[0] == '#' || upper == "%DEF" ? Span::Assembler : Span::Keyword, true);
            AppendXmlEscaped(out_, upper, o_.codePage);
            CloseSpan();
        }
        lastBlank_ = false;
    }

    // The plain span is closed before a span that stands on its own, and stays closed until the
    // next line.
    void OpenSpan(Span s, bool closePlain) {
        if (closePlain)
            ClosePlain();
        out_ += tags_[static_cast<int>(s)];
        span_ = s;
    }
    void CloseSpan() {
        if (span_ != Span::None)
            out_ += "</span>";
        span_ = Span::None;
        comment_ = false;
    }
    void ClosePlain() {
        if (plainOpen_) {
            // A comment span opened inside the plain span closes first.
            CloseSpan();
            out_ += "</span>";
        }
        plainOpen_ = false;
    }
    // The plain span is opened only here, so the first line has none and takes its font from the
    // style sheet in Header.
    void EndLine() {
        CloseSpan();
        ClosePlain();
        out_ += "</p>\r\n<p>";
        out_ += plainTag_;
        plainOpen_ = true;
        lastBlank_ = false;
    }

    const XhtmlPageOptions& o_;
    std::string plainTag_;
    std::string tags_[6];
    std::string out_;
    Span span_ = Span::None;
    bool comment_ = false;
    bool plainOpen_ = false;
    bool lastBlank_ = false;
    size_t wordStart_ = npos;
    size_t wordOut_ = 0;
};

// The searched text must not be empty, or the loop would find the same place forever.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string r;
    r.reserve(text.size());
    size_t at = 0;
    for (size_t hit; (hit = text.find(from, at)) != std::string_view::npos; at = hit + from.size())
        r.append(text.substr(at, hit - at)).append(to);
    r.append(text.substr(at));
    return r;
}

// The table, row and cell opened at the end are closed by the tail that XhtmlExportPage appends,
// so the two must change together.
std::string Header(const XhtmlPageOptions& o) {
    const std::string charset = CharsetOfCodePage(o.codePage);
    std::string size = std::to_string(o.fontSize);
    std::string title, face;
    AppendXmlEscaped(title, o.title, o.codePage);
    AppendXmlEscaped(face, o.fontName, o.codePage, true);
    std::string h;
    auto line = [&](const std::string& s) { h += s + "\r\n"; };
    line("<?xml version=\"1.0\" encoding=\"" + charset + "\"?>");
    line("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">");
    line("<html xmlns=\"http://www.w3.org/1999/xhtml\">");
    line("<head>");
    line("   <title>" + title + "</title>");
    line("   <meta name=\"generator\" content=\"VIRN\" />");
    line("   <meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + charset + "\" />");
    line("   <meta http-equiv=\"Content-Style-Type\" content=\"text/css\" />");
    for (const char* s : {"<style type=\"text/css\">", "/* Text Styles */", "body, table /* Normal */", "{"})
        line(s);
    line("   font-size: " + size + "pt;");
    line("   font-family: '" + face + "';");
    for (const char* s : {"   font-style: normal;", "   font-weight: normal;", "   color: #000000;",
                          "   text-decoration: none;", "}", "/* Paragraph styles */", "p /* Normal */", "{",
                          "   text-align: left;", "   text-indent: 0px;", "   padding: 0px 0px 0px 0px;",
                          "   margin: 0px 0px 0px 0px;", "}", "</style>", "</head>",
                          "<body style=\"margin: 0px 0px 0px 0px;\">"})
        line(s);
    h += "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"5\"><tr valign=\"top\"><td align=\"left\">";
    return h;
}

}  // namespace

void AppendXmlEscaped(std::string& out, std::string_view text, unsigned codePage, bool quotes) {
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        }
        if (quotes && (c == '"' || c == '\'')) {
            out += c == '"' ? "&quot;" : "&apos;";
            continue;
        }
        size_t n = XmlControl(c) ? 0 : CharacterLength(text, i, codePage);
        if (n == 0) {
            out += kReplacement;
            continue;
        }
        out.append(text.substr(i, n));
        // The loop adds the last step: a character of 2 bytes adds 1 here and 1 there.
        i += n - 1;
    }
}

// Tabs go to the next multiple of the width; lines end at CR LF, CR or LF, which are kept.
std::string ExpandTabsInLines(std::string_view text, int tabWidth) {
    std::string r;
    r.reserve(text.size());
    size_t column = 0;
    for (char c : text) {
        if (c == '\t') {
            // With width 4, column 2 gives 2 blanks and column 4 a full 4. The width must be at
            // least 1, which XhtmlExportPage checks before the call.
            size_t blanks = tabWidth - column % tabWidth;
            r.append(blanks, ' ');
            column += blanks;
            continue;
        }
        r += c;
        column = (c == '\r' || c == '\n') ? 0 : column + 1;
    }
    return r;
}

std::string XhtmlExportPage(std::string_view source, const XhtmlPageOptions& options) {
    if (source.empty())
        return std::string();
    std::string text;
    if (source.find('\t') != std::string_view::npos) {
        if (options.tabWidth < 1)
            return std::string();
        text = ExpandTabsInLines(source, options.tabWidth);
    } else {
        text.assign(source);
    }
    PageBody builder(options);
    std::string body = "<p>" + builder.Build(text);
    const std::string& plain = builder.PlainTag();
    // An empty line gets a no-break space so that its paragraph keeps its height. This must come
    // before the next step, which removes the other empty plain spans, such as the one left when a
    // line begins with a keyword, and would destroy the pattern searched here.
    body = ReplaceAll(body, "<p>" + plain + "</span></p>", "<p>" + plain + "&nbsp;</span></p>");
    body = ReplaceAll(body, plain + "</span>", "");
    while (!body.empty() && body.back() == ' ')
        body.pop_back();
    return Header(options) + body + "</p>\r\n</td>\r\n</tr>\r\n</table>\r\n</body>\r\n</html>\r\n";
}
