#pragma once
// The help file's readable source and the HTML document built from it. The source is plain text:
//
//   # Chapter title {anchor}         a chapter; its anchor names it for links and the index
//   ## Section title {anchor}        a section of the chapter above
//   keywords: word; other word       index entries leading to the heading just above
//   - item                           a list item (lines indented by two spaces continue it)
//   | cell | cell |                  a table row; the first row of a table is its heading
//   text                             a paragraph, up to the next blank line
//
// and, inside text, [words](#anchor) for a link, **words** for bold and *words* for italics.

#include <string>
#include <vector>

struct HelpHeading {
    int level = 1;  // 1 chapter, 2 section
    std::string title;
    std::string anchor;
};

struct HelpIndexEntry {
    std::string word;
    std::string anchor;
};

struct HelpBook {
    std::vector<HelpHeading> headings;
    std::vector<HelpIndexEntry> index;
    std::string bodyHtml;            // the chapters and sections, in order
    std::vector<std::string> links;  // every anchor a link of the text points to
};

// Adds one source file's text to the book; `where` names the file in the messages. Returns the
// problems found (a heading without an anchor, keywords before any heading, ...), empty when none.
std::vector<std::string> AddHelpSource(HelpBook& book, const std::string& text, const std::string& where);

// Problems of the whole book: anchors used twice, links and index entries to no heading.
std::vector<std::string> CheckHelpBook(const HelpBook& book);

// The whole document: title, contents, the chapters and the keyword index.
std::string HelpDocumentHtml(const HelpBook& book, const std::string& title);

// Text with &, < and > written as entities.
std::string EscapeHtml(const std::string& text);
