// The help file's generator: the markup it turns into HTML, and the faults of a source it refuses.

#include "tools/help/help_markup.h"

#include <gtest/gtest.h>

namespace {

// Runs one source through a fresh book, so cases cannot affect each other. It also expects no
// problems, which makes every case using it a test that valid markup is accepted.
std::string Body(const std::string& source) {
    HelpBook book;
    EXPECT_TRUE(AddHelpSource(book, source, "test.txt").empty());
    return book.bodyHtml;
}

TEST(HelpMarkup, BlocksAndInlineMarks) {
    struct Case {
        const char* source;
        const char* html;
    };
    // The expected text is the exact body, including the newline after each closed block. The
    // later cases have no final newline, which shows that the last line is read and its block
    // closed all the same.
    const Case kCases[] = {
        {"# Fire {fire}\n", "<h1 id=\"fire\">Fire</h1>\n"},
        {"## Odds & ends {odds}\n", "<h2 id=\"odds\">Odds &amp; ends</h2>\n"},
        {"one\ntwo\n\nthree\n", "<p>one two</p>\n<p>three</p>\n"},
        {"- a\n  more\n- b\n", "<ul><li>a more</li><li>b</li></ul>\n"},
        {"| x | y |\n| 1 | 2 |\n",
         "<table><tr><th>x</th><th>y</th></tr><tr><td>1</td><td>2</td></tr></table>\n"},
        {"**Start** and *Cancel*", "<p><b>Start</b> and <i>Cancel</i></p>\n"},
        {"a < b", "<p>a &lt; b</p>\n"},
        {"see [the fire](#fire).", "<p>see <a href=\"#fire\">the fire</a>.</p>\n"},
    };
    for (const Case& c : kCases) {
        // Adds the source to a failure message, since all cases share one assertion.
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Body(c.source), c.html);
    }
}

TEST(HelpMarkup, KeywordsBelongToTheHeadingAbove) {
    HelpBook book;
    ASSERT_TRUE(
        AddHelpSource(book, "# A {a}\nkeywords: one; two words\n## B {b}\nkeywords: three\n", "t").empty());
    // An assertion that stops the test, because the lines below index into the vector.
    ASSERT_EQ(book.index.size(), 3u);
    // The index holds source order: one, two words, three. Sorting happens later, on a copy made
    // for the document.
    EXPECT_EQ(book.index[1].word, "two words");
    EXPECT_EQ(book.index[1].anchor, "a");
    EXPECT_EQ(book.index[2].anchor, "b");
    const std::string html = HelpDocumentHtml(book, "Help");
    EXPECT_NE(html.find("<ul class=\"keywords\">"), std::string::npos);
    // Alphabetical: "one" before "three" before "two words".
    EXPECT_LT(html.find(">one<"), html.find(">three<"));
    // In the source "two words" comes before "three", so this order can only come from the sort.
    // The angle brackets in the search match a whole link text.
    EXPECT_LT(html.find(">three<"), html.find(">two words<"));
}

TEST(HelpMarkup, FaultsOfASourceAreRefused) {
    struct Case {
        const char* name;
        const char* source;
    };
    // The first three faults are reported while the source is read; the last two appear only when
    // the whole book is checked.
    const Case kCases[] = {
        {"heading without anchor", "# Fire\n"},
        {"anchor of capitals", "# Fire {Fire}\n"},
        {"keywords before a heading", "keywords: fire\n# Fire {fire}\n"},
        {"a link to nowhere", "# Fire {fire}\nsee [it](#charges)\n"},
        {"an anchor twice", "# Fire {fire}\n## More fire {fire}\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        HelpBook book;
        std::vector<std::string> problems = AddHelpSource(book, c.source, "t");
        // Both lists are joined so that a case passes whichever step finds its fault. The wording
        // of the messages is not tested.
        for (std::string& p : CheckHelpBook(book)) problems.push_back(p);
        EXPECT_FALSE(problems.empty());
    }
}

}  // namespace
