/*
 * Turns one HTML help file into a tree of headings and a keyword list, and scrolls the shown text
 * to whatever the user picks from them. ShowHelp finds or makes the viewer, Open loads the file
 * when needed and picks the tab, and Load parses it and fills both lists from document_. Each row
 * carries its anchor as item data, and the handlers for both lists pass it to ShowSection. Parsing
 * looks for fixed patterns, so headings and index links must be written in just that form.
 */
#include "ui/help_viewer.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "files/paths.h"

namespace {

constexpr int kAnchorRole = Qt::UserRole;

// Drops tags, decodes entities and folds runs of white space into one space, so a title broken
// over two lines becomes a single line.
QString PlainText(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

QString MissingFileNotice(const std::filesystem::path& file) {
    // The path is escaped because a & or < in it would be read as markup.
    return QStringLiteral("<h1>Help</h1><p>The help file %1 could not be read.</p>")
        .arg(QString::fromStdString(file.string()).toHtmlEscaped());
}

}  // namespace

HelpDocument ParseHelpDocument(const QString& html) {
    HelpDocument doc;
    doc.read = true;
    doc.html = html;
    // Captures the level, the id and the title, so `<h2 id="trade">Trade</h2>` gives level 2,
    // anchor "trade" and title "Trade". The id must be the first attribute; a heading without one
    // is not listed. \1 makes the closing tag match the opening level, and the dot option lets a
    // title run over several lines.
    static const QRegularExpression heading(QStringLiteral("<h([12])\\s+id=\"([^\"]+)\"[^>]*>(.*?)</h\\1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    for (auto it = heading.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        doc.sections.push_back({m.captured(2), PlainText(m.captured(3)), m.captured(1).toInt()});
    }
    // The index is the list of class "keywords": one link per entry.
    const qsizetype start = html.indexOf(QStringLiteral("<ul class=\"keywords\">"));
    // With no list, or one that is never closed, `end` is -1 and the test below fails, leaving the
    // keywords empty.
    const qsizetype end = start < 0 ? -1 : html.indexOf(QStringLiteral("</ul>"), start);
    if (end > start) {
        // Here the dot does not match a line break, so a link's text must stay on one line. A word
        // linked to several sections gives one entry for each link.
        static const QRegularExpression entry(QStringLiteral("<a href=\"#([^\"]+)\">(.*?)</a>"));
        const QString index = html.mid(start, end - start);
        for (auto it = entry.globalMatch(index); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            doc.keywords.push_back({PlainText(m.captured(2)), m.captured(1)});
        }
    }
    return doc;
}

HelpDocument ReadHelpFile(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    if (!FileExists(file) || !in.open(QIODevice::ReadOnly)) {
        HelpDocument missing;
        // `read` stays false, so the browser shows the notice like any document and the next Open
        // tries the file again.
        missing.html = MissingFileNotice(file);
        return missing;
    }
    return ParseHelpDocument(QString::fromUtf8(in.readAll()));
}

THelpViewer::THelpViewer(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Varrowmark Help"));
    resize(940, 640);

    // The widgets are made without a parent; the tabs, layouts and splitter they are added to take
    // them over.
    Tabs = new QTabWidget;
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Contents = new QTreeWidget;
    Contents->setObjectName(QStringLiteral("Contents"));
    Contents->setHeaderHidden(true);
    Contents->setRootIsDecorated(true);
    Tabs->addTab(Contents, QStringLiteral("Contents"));

    auto* search = new QWidget;
    auto* searchLayout = new QVBoxLayout(search);
    searchLayout->addWidget(new QLabel(QStringLiteral("Type the first letters of a word:")));
    KeywordEdit = new QLineEdit;
    KeywordEdit->setObjectName(QStringLiteral("KeywordEdit"));
    KeywordEdit->setClearButtonEnabled(true);
    searchLayout->addWidget(KeywordEdit);
    Keywords = new QListWidget;
    Keywords->setObjectName(QStringLiteral("Keywords"));
    searchLayout->addWidget(Keywords, 1);
    auto* display = new QPushButton(QStringLiteral("Display"));
    display->setObjectName(QStringLiteral("DisplayButton"));
    searchLayout->addWidget(display);
    Tabs->addTab(search, QStringLiteral("Keyword Search"));

    Browser = new QTextBrowser;
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenExternalLinks(false);
    Browser->setOpenLinks(true);

    auto* splitter = new QSplitter;
    splitter->addWidget(Tabs);
    splitter->addWidget(Browser);
    // Extra width goes to the text when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({310, 630});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    connect(Contents, &QTreeWidget::itemActivated, this, &THelpViewer::ContentsActivated);
    // Activation may need a double click or Enter, depending on the platform, so a plain click is
    // connected too. If both signals arrive, the second only scrolls to the same anchor again.
    connect(Contents, &QTreeWidget::itemClicked, this, &THelpViewer::ContentsActivated);
    connect(KeywordEdit, &QLineEdit::textChanged, this, &THelpViewer::KeywordTyped);
    connect(KeywordEdit, &QLineEdit::returnPressed, this, &THelpViewer::ShowChosenKeyword);
    connect(Keywords, &QListWidget::itemActivated, this, &THelpViewer::ShowChosenKeyword);
    connect(display, &QPushButton::clicked, this, &THelpViewer::ShowChosenKeyword);
}

void THelpViewer::Open(const std::filesystem::path& helpFile, HelpStart start) {
    // An unchanged file that was read before is not loaded again.
    if (helpFile != loaded_ || !document_.read) Load(helpFile);
    if (start == HelpStart::Contents) {
        Tabs->setCurrentIndex(0);
        Browser->verticalScrollBar()->setValue(0);
        Contents->setFocus();
    } else {
        Tabs->setCurrentIndex(1);
        KeywordEdit->clear();
        // clear() sends textChanged only if there was text to remove, so the list is refilled here
        // in either case, which also drops an earlier choice.
        FillKeywords(QString());
        KeywordEdit->setFocus();
    }
}

void THelpViewer::Load(const std::filesystem::path& helpFile) {
    loaded_ = helpFile;
    document_ = ReadHelpFile(helpFile);
    Browser->setHtml(document_.html);
    FillContents();
    FillKeywords(KeywordEdit->text());
}

void THelpViewer::FillContents() {
    Contents->clear();
    QTreeWidgetItem* chapter = nullptr;
    for (const HelpSection& section : document_.sections) {
        QTreeWidgetItem* item = nullptr;
        // Sections go under the latest chapter. One that comes before any chapter becomes a top
        // item and acts as the chapter for those after it: levels 2, 2, 1, 2 give two top items
        // with one child each.
        if (section.level == 1 || chapter == nullptr) {
            item = new QTreeWidgetItem(Contents);
            chapter = item;
        } else {
            item = new QTreeWidgetItem(chapter);
        }
        item->setText(0, section.title);
        item->setData(0, kAnchorRole, section.anchor);
    }
}

void THelpViewer::FillKeywords(const QString& typed) {
    Keywords->clear();
    // A word found in several sections names the section beside it.
    std::map<QString, int> uses;
    // Counted without regard to case, so "Fire" and "fire" are two uses of one word and both get
    // their section's title.
    for (const HelpKeyword& k : document_.keywords) ++uses[k.word.toLower()];
    std::map<QString, QString> titles;
    for (const HelpSection& s : document_.sections) titles[s.anchor] = s.title;
    const QString key = typed.trimmed();
    // Words that begin with what was typed come first, then words with a later word beginning so.
    for (int pass = 0; pass < 2; ++pass) {
        for (const HelpKeyword& k : document_.keywords) {
            // Typing "ho" lists "Horses" in the first pass and "Trading horses" in the second.
            // "Horse house" fits both but is listed once, as the second pass leaves out words that
            // begin with the key. An empty key lists every word in the first pass and none in the
            // second.
            const bool matches = pass == 0 ? key.isEmpty() || k.word.startsWith(key, Qt::CaseInsensitive)
                                           : !key.isEmpty() && !k.word.startsWith(key, Qt::CaseInsensitive) &&
                                                 k.word.contains(QLatin1Char(' ') + key, Qt::CaseInsensitive);
            if (!matches) continue;
            QString text = k.word;
            if (uses[k.word.toLower()] > 1) text += QStringLiteral(" \u2014 ") + titles[k.anchor];
            auto* item = new QListWidgetItem(text, Keywords);
            item->setData(kAnchorRole, k.anchor);
        }
    }
    // Selects the best match so that Enter or the Display button opens it at once.
    if (!key.isEmpty() && Keywords->count() > 0) Keywords->setCurrentRow(0);
}

void THelpViewer::ContentsActivated(QTreeWidgetItem* item) {
    if (item != nullptr) ShowSection(item->data(0, kAnchorRole).toString());
}

void THelpViewer::KeywordTyped(const QString& typed) {
    FillKeywords(typed);
}

void THelpViewer::ShowChosenKeyword() {
    QListWidgetItem* item = Keywords->currentItem();
    // With nothing selected, as after an empty search, the first row is used.
    if (item == nullptr && Keywords->count() > 0) item = Keywords->item(0);
    if (item != nullptr) ShowSection(item->data(kAnchorRole).toString());
}

void THelpViewer::ShowSection(const QString& anchor) {
    if (!anchor.isEmpty()) Browser->scrollToAnchor(anchor);
}

void ShowHelp(QWidget* parent, const std::filesystem::path& programDir, HelpStart start) {
    THelpViewer* viewer =
        parent == nullptr ? nullptr : parent->findChild<THelpViewer*>(QStringLiteral("HelpViewer"));
    if (viewer == nullptr) {
        viewer = new THelpViewer(parent);
        // A viewer without a parent has no owner to delete it and is not found again by the search
        // above, so it deletes itself on closing. One with a parent is only hidden, and keeps its
        // loaded document for the next call.
        if (parent == nullptr) viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    viewer->Open(FindNoCase(programDir, kHelpFileName), start);
    viewer->show();
    // For a viewer that is already open show() changes nothing, so it is brought to the front
    // here.
    viewer->raise();
    viewer->activateWindow();
}
