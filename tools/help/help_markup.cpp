/*
 * Turns line-based help markup into one HTML document and reports faults in its sources.
 * AddHelpSource passes each line to a Builder, which keeps track of the open block, writes the
 * HTML and notes headings, keywords and links in the shared book. CheckHelpBook belongs after the
 * last source, because a link may point to a heading that a later source adds. HelpDocumentHtml
 * then sets a contents list before the collected body and a sorted keyword index after it.
 */
#include "tools/help/help_markup.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace {

// Dropping '\r' as well lets sources with Windows line ends parse alike. A blank line comes back
// empty, which Line takes as the end of a block.
std::string Trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, so a char must pass through unsigned char
    // first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Anchors are written into id and href attributes without escaping, so this narrow set of
// characters keeps quotes and angle brackets out of heading ids.
bool ValidAnchor(const std::string& anchor) {
    if (anchor.empty()) return false;
    return std::all_of(anchor.begin(), anchor.end(), [](char c) {
        return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
               c == '-';
    });
}

// Wraps the text between pairs of `mark` in the tag; an unpaired mark stays as it is.
std::string PairedMarks(const std::string& text, const std::string& mark, const std::string& tag) {
    std::string out;
    size_t at = 0;
    for (;;) {
        const size_t open = text.find(mark, at);
        // The search for the closing mark starts after the opening one. "a *b* c *d" gives one
        // italic b, and the last star finds no partner and is copied as it stands.
        const size_t close = open == std::string::npos ? open : text.find(mark, open + mark.size());
        if (close == std::string::npos) break;
        out += text.substr(at, open - at) + "<" + tag + ">" +
               text.substr(open + mark.size(), close - open - mark.size()) + "</" + tag + ">";
        at = close + mark.size();
    }
    return out + text.substr(at);
}

// The inline marks of one run of text, which is escaped first; links are noted in the book.
std::string Inline(HelpBook& book, const std::string& raw) {
    // Escaping must come before the tags are added, or they would be escaped too. It leaves the
    // characters of the marks alone.
    std::string text = EscapeHtml(raw);
    std::string out;
    size_t at = 0;
    for (;;) {
        const size_t open = text.find('[', at);
        if (open == std::string::npos) break;
        const size_t mid = text.find("](#", open);
        const size_t close = mid == std::string::npos ? mid : text.find(')', mid);
        // A bracket without a complete "](#...)" after it ends the search, and the rest is copied
        // as plain text.
        if (close == std::string::npos) break;
        const std::string words = text.substr(open + 1, mid - open - 1);
        const std::string anchor = text.substr(mid + 3, close - mid - 3);
        // Noted without a check, as the heading may not have been read yet; CheckHelpBook compares
        // the list later.
        book.links.push_back(anchor);
        out += text.substr(at, open - at) + "<a href=\"#" + anchor + "\">" + words + "</a>";
        at = close + 1;
    }
    out += text.substr(at);
    // The double mark must go first. A pass for "*" over "**a**" would pair the first two stars
    // and leave empty italics around a.
    out = PairedMarks(out, "**", "b");
    return PairedMarks(out, "*", "i");
}

std::vector<std::string> SplitCells(const std::string& row) {
    std::vector<std::string> cells;
    std::string inner = Trim(row);
    // The outer bars are removed so that "| x | y |" yields two cells; the leading bar would
    // otherwise produce an empty first cell. Empty cells between inner bars are kept.
    if (!inner.empty() && inner.front() == '|') inner.erase(0, 1);
    if (!inner.empty() && inner.back() == '|') inner.pop_back();
    std::stringstream in(inner);
    std::string cell;
    while (std::getline(in, cell, '|')) cells.push_back(Trim(cell));
    return cells;
}

// Builds the body block by block: paragraphs, lists and tables end at a blank line or another kind
// of line.
class Builder {
  public:
    Builder(HelpBook& book, const std::string& where) : book_(book), where_(where) {}

    // Sorts a line by its first characters, testing the special forms before plain text. The tests
    // use the trimmed line, so a heading, item or table row may be indented; `raw` is kept for the
    // one test that needs the indentation.
    void Line(const std::string& raw, int number) {
        const std::string line = Trim(raw);
        const std::string at = where_ + ":" + std::to_string(number) + ": ";
        if (line.empty()) return Close();
        if (StartsWith(line, "#")) return Heading(line, at);
        if (StartsWith(line, "keywords:")) return Keywords(line.substr(9), at);
        if (StartsWith(line, "- ")) {
            Open(Kind::List);
            // An item stays open after its line so that continuation lines can join it. It is
            // closed here by the next item, or by Close at the end of the list.
            if (itemOpen_) out_ += "</li>";
            out_ += "<li>" + Inline(book_, line.substr(2));
            itemOpen_ = true;
            return;
        }
        if (line.front() == '|') {
            // Must be read before Open changes kind_: only the row that starts a table gets
            // heading cells.
            const bool first = kind_ != Kind::Table;
            Open(Kind::Table);
            const char* cell = first ? "th" : "td";
            out_ += "<tr>";
            for (const std::string& c : SplitCells(line)) {
                out_ += std::string("<") + cell + ">" + Inline(book_, c) + "</" + cell + ">";
            }
            out_ += "</tr>";
            return;
        }
        // Looks at `raw`, because trimming has removed the indent from `line`. Unindented text
        // after a list falls through and starts a paragraph.
        if (kind_ == Kind::List && StartsWith(raw, "  ")) {
            out_ += " " + Inline(book_, line);
            return;
        }
        if (kind_ != Kind::Paragraph) {
            Open(Kind::Paragraph);
            out_ += Inline(book_, line);
        } else {
            // Lines of a paragraph are joined by a space, but each goes through Inline alone, so a
            // mark or link must open and close on the same line.
            out_ += " " + Inline(book_, line);
        }
    }

    // Call once after the last line. Until then the HTML is held in out_, whereas headings,
    // keywords and links enter the book at once.
    void Finish() {
        Close();
        book_.bodyHtml += out_;
    }

    std::vector<std::string> problems;

  private:
    enum class Kind { None, Paragraph, List, Table };

    void Heading(const std::string& line, const std::string& at) {
        Close();
        // A third '#' matches neither prefix, so "### " gives level 0 and is reported.
        const int level = StartsWith(line, "## ") ? 2 : StartsWith(line, "# ") ? 1 : 0;
        // Searching from the end lets the title itself hold braces; just the last pair is the
        // anchor, and it must end the line.
        const size_t open = line.rfind('{');
        const size_t close = line.rfind('}');
        if (level == 0 || open == std::string::npos || close != line.size() - 1) {
            problems.push_back(at + "a heading is \"# Title {anchor}\" or \"## Title {anchor}\"");
            return;
        }
        HelpHeading h;
        h.level = level;
        // Skips the '#' signs and the space. In "## Odds {odds}" the brace is at 8, so 8 - 2 - 1 =
        // 5 characters are taken from 3, and Trim drops the trailing space.
        h.title = Trim(line.substr(level + 1, open - level - 1));
        h.anchor = line.substr(open + 1, close - open - 1);
        if (!ValidAnchor(h.anchor) || h.title.empty()) {
            problems.push_back(at + "an anchor is lower-case letters, digits and '-', after a title");
            return;
        }
        book_.headings.push_back(h);
        const std::string tag = level == 1 ? "h1" : "h2";
        // Titles are escaped but not passed through Inline, so stars and brackets in them stay
        // literal. The book stores the title unescaped, and each place that prints it escapes it.
        out_ += "<" + tag + " id=\"" + h.anchor + "\">" + EscapeHtml(h.title) + "</" + tag + ">\n";
    }

    void Keywords(const std::string& list, const std::string& at) {
        Close();
        // The book is shared by the sources, so keywords at the top of a later source attach to
        // the last heading of an earlier one.
        if (book_.headings.empty()) {
            problems.push_back(at + "keywords before any heading");
            return;
        }
        std::stringstream in(list);
        std::string word;
        while (std::getline(in, word, ';')) {
            word = Trim(word);
            // Empty words are dropped, so a trailing ';' or "one; ;two" adds no blank entry.
            if (!word.empty()) book_.index.push_back({word, book_.headings.back().anchor});
        }
    }

    // Does nothing when the block is already open, which lets successive items or rows share one
    // list or table.
    void Open(Kind kind) {
        if (kind_ == kind) return;
        Close();
        kind_ = kind;
        if (kind == Kind::Paragraph) out_ += "<p>";
        if (kind == Kind::List) out_ += "<ul>";
        if (kind == Kind::Table) out_ += "<table>";
    }

    // With no block open this writes nothing, so it can be called before every change of block and
    // again at the end.
    void Close() {
        if (kind_ == Kind::Paragraph) out_ += "</p>\n";
        if (kind_ == Kind::List) out_ += (itemOpen_ ? "</li>" : "") + std::string("</ul>\n");
        if (kind_ == Kind::Table) out_ += "</table>\n";
        kind_ = Kind::None;
        itemOpen_ = false;
    }

    // Held by reference, so the book must outlive the builder.
    HelpBook& book_;
    std::string where_;
    std::string out_;
    Kind kind_ = Kind::None;
    bool itemOpen_ = false;
};

}  // namespace

// Meant for text between tags: quotes pass unchanged, so the result does not suit an attribute
// value.
std::string EscapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

std::vector<std::string> AddHelpSource(HelpBook& book, const std::string& text, const std::string& where) {
    // Problems do not undo anything: what was read from the good lines stays in the book. Line
    // numbers in the messages start at 1 for each source.
    Builder builder(book, where);
    std::stringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) builder.Line(line, ++number);
    builder.Finish();
    return builder.problems;
}

std::vector<std::string> CheckHelpBook(const HelpBook& book) {
    std::vector<std::string> problems;
    std::set<std::string> anchors;
    for (const HelpHeading& h : book.headings) {
        // Insert fails for an anchor already seen, so one used three times gives two messages.
        if (!anchors.insert(h.anchor).second)
            problems.push_back("the anchor \"" + h.anchor + "\" is used twice");
    }
    for (const std::string& link : book.links) {
        if (anchors.count(link) == 0) problems.push_back("a link to \"" + link + "\", which no heading has");
    }
    for (const HelpIndexEntry& e : book.index) {
        if (anchors.count(e.anchor) == 0) problems.push_back("the keyword \"" + e.word + "\" leads nowhere");
    }
    return problems;
}

std::string HelpDocumentHtml(const HelpBook& book, const std::string& title) {
    std::string html = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       EscapeHtml(title) +
                       "</title>\n<style>\n"
                       "body { font-family: sans-serif; }\n"
                       "h1 { color: #5a2a14; margin-top: 18px; }\n"
                       "h2 { color: #7a3e1c; margin-top: 12px; }\n"
                       "table { border-collapse: collapse; margin: 6px 0; }\n"
                       "th, td { border: 1px solid #a08060; padding: 2px 6px; }\n"
                       "th { background-color: #e8d8b8; }\n"
                       "</style>\n</head>\n<body>\n";
    // The contents: every chapter with its sections beneath it.
    html += "<h1 id=\"contents\">" + EscapeHtml(title) + "</h1>\n<ul class=\"contents\">\n";
    // Tells whether the current chapter has a nested list open. A chapter's <li> is left open
    // until the next chapter or the end, so sections land inside it. Chapter A with section A1,
    // then chapter B, gives <li>A<ul><li>A1</li></ul></li> and then <li>B</li>.
    bool sectionsOpen = false;
    for (size_t i = 0; i < book.headings.size(); ++i) {
        const HelpHeading& h = book.headings[i];
        const std::string link = "<a href=\"#" + h.anchor + "\">" + EscapeHtml(h.title) + "</a>";
        if (h.level == 1) {
            if (sectionsOpen)
                html += "</ul></li>\n";
            else if (i > 0)
                html += "</li>\n";
            html += "<li>" + link;
            sectionsOpen = false;
        } else {
            if (!sectionsOpen) html += "<ul>";
            html += "<li>" + link + "</li>";
            sectionsOpen = true;
        }
    }
    if (sectionsOpen)
        html += "</ul></li>\n";
    else if (!book.headings.empty())
        html += "</li>\n";
    html += "</ul>\n";
    html += book.bodyHtml;

    // The keyword index, in alphabetical order; a word of several sections names each.
    std::vector<HelpIndexEntry> entries = book.index;
    std::map<std::string, std::string> titles;
    for (const HelpHeading& h : book.headings) titles[h.anchor] = h.title;
    // Compares without regard to case. The stable sort keeps entries of the same word in source
    // order.
    std::stable_sort(entries.begin(), entries.end(), [](const HelpIndexEntry& a, const HelpIndexEntry& b) {
        return Lower(a.word) < Lower(b.word);
    });
    std::map<std::string, int> uses;
    // Counted in lower case like the sort, so "Fire" and "fire" count as two uses and both show
    // their section's title.
    for (const HelpIndexEntry& e : entries) ++uses[Lower(e.word)];
    html += "<h1 id=\"keyword-index\">Keyword Index</h1>\n<ul class=\"keywords\">\n";
    for (const HelpIndexEntry& e : entries) {
        html += "<li><a href=\"#" + e.anchor + "\">" + EscapeHtml(e.word) + "</a>";
        if (uses[Lower(e.word)] > 1) html += " (" + EscapeHtml(titles[e.anchor]) + ")";
        html += "</li>\n";
    }
    html += "</ul>\n</body>\n</html>\n";
    return html;
}
