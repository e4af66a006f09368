#pragma once
// The game's help: the help file "QTN2.hlp" of the program folder is one HTML document whose
// headings carry anchors and which ends with a keyword index. The viewer lists the headings as its
// contents and the index as its keyword search, and shows the document with its links working.

#include <QDialog>
#include <QString>
#include <filesystem>
#include <vector>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

enum class HelpStart { Contents, KeywordSearch };

struct HelpSection {
    QString anchor;
    QString title;
    int level = 1;  // 1 a chapter, 2 a section of it
};

struct HelpKeyword {
    QString word;
    QString anchor;  // the section it leads to
};

struct HelpDocument {
    bool read = false;  // false: the file could not be read, html holds a notice instead
    QString html;
    std::vector<HelpSection> sections;
    std::vector<HelpKeyword> keywords;
};

// The help file's name in the program folder.
inline constexpr const char* kHelpFileName = "QTN2.hlp";

// Reads a help file and finds its headings and its keyword index.
HelpDocument ReadHelpFile(const std::filesystem::path& file);
// The same from the document's text.
HelpDocument ParseHelpDocument(const QString& html);

class THelpViewer : public QDialog {
    Q_OBJECT

  public:
    explicit THelpViewer(QWidget* parent);

    // Loads the help file (again, when it is another one) and shows the contents or the keyword
    // search, with no keyword given.
    void Open(const std::filesystem::path& helpFile, HelpStart start);
    // Shows the section of `anchor` at the top of the text.
    void ShowSection(const QString& anchor);

    const HelpDocument& Document() const { return document_; }

  private:
    void Load(const std::filesystem::path& helpFile);
    void FillContents();
    void FillKeywords(const QString& typed);
    void ContentsActivated(QTreeWidgetItem* item);
    void KeywordTyped(const QString& typed);
    void ShowChosenKeyword();

    std::filesystem::path loaded_;
    HelpDocument document_;

    QTabWidget* Tabs;
    QTreeWidget* Contents;
    QLineEdit* KeywordEdit;
    QListWidget* Keywords;
    QTextBrowser* Browser;
};

// Opens the help of `programDir` over `parent` at its contents or its keyword search. The viewer is
// made once per parent and stays open beside the game (it is not modal).
void ShowHelp(QWidget* parent, const std::filesystem::path& programDir, HelpStart start);
