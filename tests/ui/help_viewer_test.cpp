// The help: the built help file (every heading reached from the contents, every keyword and every link
// leading to a heading, nothing pointing outside the file), and the viewer opening at its contents and
// at its keyword search, showing the section of a keyword or a link; a real showing driven by a timer,
// and screenshots for a person to look at.

#include "ui/help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include "window_support/screenshots.h"

namespace {

// Drives the viewer through its child widgets, found by object name, and judges what it shows by
// where a heading lies in the browser's view. OpenViewer goes through ShowHelp, which keeps one
// viewer under the given parent; other slots make a THelpViewer themselves and call Open. The
// first two slots need no viewer: one searches the raw text of the file, the other walks the
// document that ReadHelpFile parses from it. The help file has to be built into kGameDir before
// the tests run.
const std::filesystem::path kGameDir = VARROWMARK_GAME_DIR;

// A file that can't be opened gives an empty text, which the caller reports before it looks for
// links.
QString BuiltHelp() {
    QFile in(QString::fromStdString((kGameDir / kHelpFileName).string()));
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

// The search goes through all levels of children and gives null when no T bears the name. Callers
// use the result without asking, so the names written in the tests must match those the viewer
// sets.
template <typename T>
T* Find(QWidget& viewer, const char* name) {
    return viewer.findChild<T*>(QLatin1String(name));
}

// The block of the document that carries the anchor, invalid when none does.
QTextBlock AnchorBlock(QTextBrowser& browser, const QString& anchor) {
    // Qt keeps an anchor in the character format of a text fragment, not on the block, so the
    // fragments of each block have to be asked.
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor)) return block;
        }
    }
    return {};
}

// Whether the heading of the anchor is on show: its top within the browser's view.
bool HeadingOnShow(QTextBrowser& browser, const QString& anchor) {
    const QTextBlock block = AnchorBlock(browser, anchor);
    if (!block.isValid()) return false;
    // The rectangle is in document coordinates. Taking off the scroll bar's value gives the
    // distance from the top of the view: a heading at 310 with the bar at 300 has top 10.
    const QRectF rect = browser.document()->documentLayout()->blockBoundingRect(block);
    const double top = rect.top() - browser.verticalScrollBar()->value();
    // Two pixels of play are allowed at both ends, and the heading must fit with its full height.
    // In a view 400 high, a heading 30 high passes from -2 up to just below 372.
    return top >= -2 && top < browser.viewport()->height() - rect.height() + 2;
}

// The lookup after ShowHelp relies on that call returning while the viewer is still open. The
// viewer is a child of parent and is deleted with it, so the pointer must not outlive that widget.
THelpViewer* OpenViewer(QWidget& parent, HelpStart start) {
    ShowHelp(&parent, kGameDir, start);
    return parent.findChild<THelpViewer*>(QStringLiteral("HelpViewer"));
}

}  // namespace

// No slot relies on another having run: each reads the file afresh or opens its own viewer.
class HelpViewerTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The file itself, read as plain text: a link or index entry to no heading is a dead end, and the
    // help is one document, so nothing may point outside it.
    void theBuiltHelpFileHasNoDeadLink() {
        const QString html = BuiltHelp();
        QVERIFY2(!html.isEmpty(), "the help file was not built");
        QSet<QString> ids;
        // Needs at least one character between the quotes, so an empty id is not gathered as an
        // anchor.
        static const QRegularExpression id(QStringLiteral("id=\"([^\"]+)\""));
        for (auto it = id.globalMatch(html); it.hasNext();) {
            const QString anchor = it.next().captured(1);
            // A link can lead to only one place, so an anchor used twice would leave one of its
            // headings out of reach.
            QVERIFY2(!ids.contains(anchor), qPrintable(QStringLiteral("anchor used twice: ") + anchor));
            ids.insert(anchor);
        }
        // Unlike the id pattern, this one also takes an empty target, so href="" reaches the check
        // for '#' and fails there.
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        int links = 0;
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            QVERIFY2(target.startsWith(QLatin1Char('#')),
                     qPrintable(QStringLiteral("points outside: ") + target));
            // mid(1) drops the '#': the target "#charges" is looked up as "charges".
            QVERIFY2(ids.contains(target.mid(1)), qPrintable(QStringLiteral("dead link: ") + target));
            ++links;
        }
        // A floor on the count: had the pattern matched nothing, the checks in the loop would have
        // passed without running.
        QVERIFY(links > 100);
        QVERIFY(!html.contains(QStringLiteral("](#")));  // a link the generator did not take
    }

    void theDocumentHasContentsAndAnIndex() {
        const HelpDocument doc = ReadHelpFile(kGameDir / kHelpFileName);
        QVERIFY(doc.read);
        QSet<QString> anchors;
        for (const HelpSection& s : doc.sections) {
            QVERIFY2(!s.title.isEmpty(), qPrintable(s.anchor));
            anchors.insert(s.anchor);
        }
        // What a new player looks for first is there.
        for (const char* a :
             {"sides", "turns", "movement", "facing", "fire", "close-combat", "charges", "morale", "command",
              "battalion-orders", "village", "ai-styles", "victory", "saving", "pbem", "menus"}) {
            QVERIFY2(anchors.contains(QLatin1String(a)), a);
        }
        QVERIFY(doc.keywords.size() > 150);
        for (const HelpKeyword& k : doc.keywords) {
            QVERIFY2(anchors.contains(k.anchor), qPrintable(k.word));
            // An entry leading to one of these two would send the reader to another list instead
            // of to an explanation.
            QVERIFY2(k.anchor != QStringLiteral("keyword-index") && k.anchor != QStringLiteral("contents"),
                     qPrintable(k.word));
        }
    }

    void opensAtTheContents() {
        QWidget main;
        THelpViewer* viewer = OpenViewer(main, HelpStart::Contents);
        // main is never shown, so the viewer counts as visible only because it is a window in its
        // own right; a plain child of a hidden widget would not.
        QVERIFY(viewer != nullptr && viewer->isVisible());
        QCOMPARE(Find<QTabWidget>(*viewer, "Tabs")->currentIndex(), 0);
        QTreeWidget* contents = Find<QTreeWidget>(*viewer, "Contents");
        int chapters = 0;
        // Only sections of level 1 stand at the top of the tree; the deeper ones are covered by
        // the count of all items below.
        for (const HelpSection& s : viewer->Document().sections) chapters += s.level == 1 ? 1 : 0;
        QCOMPARE(contents->topLevelItemCount(), chapters);
        QTextBrowser* browser = Find<QTextBrowser>(*viewer, "Browser");
        QVERIFY(HeadingOnShow(*browser, QStringLiteral("contents")));
        // Every chapter and section of the contents shows its heading.
        contents->expandAll();
        // The iterator walks into the children as well. It needs the tree expanded, since an item
        // under a closed parent has an empty rectangle and could not be clicked.
        int items = 0;
        for (QTreeWidgetItemIterator it(contents); *it; ++it, ++items) {
            // visualItemRect is relative to the viewport, so the item is scrolled into view before
            // its place is taken.
            contents->scrollToItem(*it);
            const QRect place = contents->visualItemRect(*it);
            QVERIFY(!place.isEmpty());
            QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, place.center());
            const QString anchor = (*it)->data(0, Qt::UserRole).toString();
            QVERIFY2(HeadingOnShow(*browser, anchor), qPrintable(anchor));
        }
        QCOMPARE(items, static_cast<int>(viewer->Document().sections.size()));
        // Opened again, the same viewer comes back at the top of its contents.
        QCOMPARE(OpenViewer(main, HelpStart::Contents), viewer);
        // A second opening must reuse the viewer, not leave another one beside it.
        QCOMPARE(main.findChildren<THelpViewer*>().size(), 1);
        QVERIFY(HeadingOnShow(*browser, QStringLiteral("contents")));
    }

    void opensAtTheKeywordSearch() {
        QWidget main;
        THelpViewer* viewer = OpenViewer(main, HelpStart::Contents);
        QLineEdit* edit = Find<QLineEdit>(*viewer, "KeywordEdit");
        QListWidget* list = Find<QListWidget>(*viewer, "Keywords");
        // Leaves a text that matches no keyword, so the next opening has something to clear.
        QTest::keyClicks(edit, QStringLiteral("zzz"));
        QCOMPARE(list->count(), 0);
        // The search opens with no keyword given, every entry listed.
        viewer = OpenViewer(main, HelpStart::KeywordSearch);
        QCOMPARE(Find<QTabWidget>(*viewer, "Tabs")->currentIndex(), 1);
        // edit and list were fetched before the second opening. They are still good here because
        // ShowHelp reuses the viewer together with its widgets.
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(list->count(), static_cast<int>(viewer->Document().keywords.size()));

        struct Case {
            const char* typed;
            const char* anchor;  // where Enter leads
        };
        // The typed text may be any part of a keyword, in either case, and the anchor is that of
        // the first row it leaves. The two need not look alike: "PBEM" leads to game-options,
        // "load pb" to pbem.
        const Case kCases[] = {{"charge", "charges"},        {"caltr", "caltrops"},
                               {"PBEM", "game-options"},     {"load pb", "pbem"},
                               {"zone", "zones-of-control"}, {"last st", "last-stand"}};
        QTextBrowser* browser = Find<QTextBrowser>(*viewer, "Browser");
        for (const Case& c : kCases) {
            edit->clear();
            QTest::keyClicks(edit, QString::fromLatin1(c.typed));
            QVERIFY2(list->count() > 0, c.typed);
            for (int row = 0; row < list->count(); ++row) {
                QVERIFY2(list->item(row)->text().contains(QString::fromLatin1(c.typed), Qt::CaseInsensitive),
                         c.typed);
            }
            // Typing alone selects the first row, so Return works without an arrow key.
            QCOMPARE(list->currentRow(), 0);
            // Back to the top, so the place the previous case led to does not count for this one.
            browser->verticalScrollBar()->setValue(0);
            QTest::keyClick(edit, Qt::Key_Return);
            QVERIFY2(HeadingOnShow(*browser, QString::fromLatin1(c.anchor)), c.typed);
        }
    }

    void everyIndexEntryLeadsToItsSection() {
        THelpViewer viewer(nullptr);
        viewer.show();
        viewer.Open(kGameDir / kHelpFileName, HelpStart::KeywordSearch);
        QListWidget* list = Find<QListWidget>(viewer, "Keywords");
        QTextBrowser* browser = Find<QTextBrowser>(viewer, "Browser");
        QCOMPARE(list->count(), static_cast<int>(viewer.Document().keywords.size()));
        for (int row = 0; row < list->count(); ++row) {
            // Each entry starts from the middle of the document, not from where the entry before
            // it led.
            browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum() / 2);
            list->setCurrentRow(row);
            // Selecting a row does not activate it, so the signal that a user's activation would
            // send is emitted directly.
            Q_EMIT list->itemActivated(list->item(row));
            const QString anchor = list->item(row)->data(Qt::UserRole).toString();
            QVERIFY2(HeadingOnShow(*browser, anchor), qPrintable(list->item(row)->text()));
        }
    }

    // A click on a link of the text shows the section it names.
    void linksOfTheTextWork() {
        THelpViewer viewer(nullptr);
        viewer.show();
        viewer.Open(kGameDir / kHelpFileName, HelpStart::Contents);
        QTextBrowser* browser = Find<QTextBrowser>(viewer, "Browser");
        const QString wanted = QStringLiteral("#charges");
        int clicked = 0;
        for (QTextBlock block = browser->document()->begin(); block.isValid() && clicked < 3;
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd() && clicked < 3; ++it) {
                if (it.fragment().charFormat().anchorHref() != wanted) continue;
                QTextCursor at(browser->document());
                // One past the start puts the cursor inside the link, so the click lands on its
                // text and not on the border with what stands before it.
                at.setPosition(it.fragment().position() + 1);
                browser->setTextCursor(at);
                // cursorRect is relative to the viewport, so the scrolling has to come before the
                // point is taken.
                browser->ensureCursorVisible();
                const QPoint point = browser->cursorRect(at).center();
                // Before the first click the heading must be out of view, or finding it there
                // afterwards would prove nothing. Later links may lie close to the heading, so
                // they are let off.
                QVERIFY(!HeadingOnShow(*browser, QStringLiteral("charges")) || clicked > 0);
                QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
                QVERIFY(HeadingOnShow(*browser, QStringLiteral("charges")));
                ++clicked;
                // At most one link is tried in a block, so the clicks, three at the most, fall in
                // different blocks.
                break;
            }
        }
        QVERIFY(clicked > 0);
    }

    void aMissingHelpFileIsSaid() {
        QTemporaryDir empty;
        QWidget main;
        // The folder exists but holds no help file. The viewer must open all the same, with the
        // message in its browser and both lists empty.
        ShowHelp(&main, empty.path().toStdString(), HelpStart::KeywordSearch);
        auto* viewer = main.findChild<THelpViewer*>(QStringLiteral("HelpViewer"));
        QVERIFY(viewer != nullptr);
        QVERIFY(!viewer->Document().read);
        QVERIFY(Find<QTextBrowser>(*viewer, "Browser")
                    ->toPlainText()
                    .contains(QStringLiteral("could not be read")));
        QCOMPARE(Find<QListWidget>(*viewer, "Keywords")->count(), 0);
        QCOMPARE(Find<QTreeWidget>(*viewer, "Contents")->topLevelItemCount(), 0);
    }

    // The viewer's own loop: the contents, then a search, each photographed, then closed.
    void aRealShowingWithScreenshots() {
        THelpViewer viewer(nullptr);
        viewer.Open(kGameDir / kHelpFileName, HelpStart::Contents);
        bool contentsShot = false;
        bool searchShot = false;
        // exec returns only when the viewer is closed, so the steps are queued first and run
        // inside its loop. The flags and the viewer are captured by reference, which holds because
        // this function waits in exec meanwhile.
        QTimer::singleShot(100, &viewer, [&] {
            QTreeWidget* contents = Find<QTreeWidget>(viewer, "Contents");
            contents->expandAll();
            contentsShot = WriteScreenshot(viewer, QStringLiteral("help_contents"));
            viewer.Open(kGameDir / kHelpFileName, HelpStart::KeywordSearch);
            QTest::keyClicks(Find<QLineEdit>(viewer, "KeywordEdit"), QStringLiteral("fire t"));
            QTest::keyClick(Find<QLineEdit>(viewer, "KeywordEdit"), Qt::Key_Return);
            // A second timer lets the loop run between the search and its picture, so pending
            // events are handled first.
            QTimer::singleShot(50, &viewer, [&] {
                searchShot = WriteScreenshot(viewer, QStringLiteral("help_keyword_search"));
                // Ends exec; without it the test would wait for someone to close the window.
                viewer.accept();
            });
        });
        viewer.exec();
        // Checked only now because a QVERIFY failing inside the lambda would leave just the
        // lambda, and accept would not be reached.
        QVERIFY(contentsShot);
        QVERIFY(searchShot);
    }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
