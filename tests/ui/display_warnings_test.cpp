// The warnings of a display poorer than the game was drawn for.

#include "ui/display_warnings.h"

#include <QTest>

// Checks which warnings DisplayWarnings gives for a colour depth and a screen width, and how they
// are worded. One slot runs a table of displays through it and compares the number, the order and
// the first line of the warnings; the other pins the complete text for a display that falls short
// in both.
class DisplayWarningsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void warningsByDepthAndWidth() {
        struct Case {
            int32_t bits, width;
            std::vector<std::string> starts;  // the first line of each warning, in order
        };
        const std::string colour =
            "QTN 2 was designed to run in Windows High Color (16 bit) mode or greater.\n";
        const std::string size = "QTN 2 was designed to run in 800x600 resolution or higher.\n";
        // Exactly 16 bits and 800 pixels are enough, so {16, 800} expects nothing, while 15 bits
        // or 799 pixels bring one warning each. {8, 640} fails both, and colour comes before size.
        const Case kCases[] = {
            {16, 800, {}}, {32, 1920, {}}, {15, 800, {colour}}, {16, 799, {size}}, {8, 640, {colour, size}},
        };
        for (const Case& c : kCases) {
            const std::vector<std::string> warnings = DisplayWarnings({c.bits, c.width, 600});
            // The count is compared first because the loop indexes c.starts by the warnings'
            // positions; a failed QCOMPARE leaves the slot before a surplus warning could read
            // past the end.
            QCOMPARE(warnings.size(), c.starts.size());
            for (size_t i = 0; i < warnings.size(); ++i)
                QCOMPARE(warnings[i].substr(0, c.starts[i].size()), c.starts[i]);
        }
    }

    void theTextsLineByLine() {
        const std::vector<std::string> warnings = DisplayWarnings({8, 640, 480});
        QCOMPARE(
            warnings.at(0),
            std::string("QTN 2 was designed to run in Windows High Color (16 bit) mode or greater.\n"
                        "QTN 2 has determined that your Window's Color Palette Display Setting\n"
                        "is currently lower than 16 bit. Please enter your Contol Panel, select Display,\n"
                        "then settings, and increase your Color Palette Setting to High Color (16 bit).\n"));
        QCOMPARE(warnings.at(1), std::string("QTN 2 was designed to run in 800x600 resolution or higher.\n"
                                             "Enter your Contol Panel, select Display, then Settings, and\n"
                                             "increase your Screen Area setting to 800x600 or higher.\n"));
    }
};

QTEST_MAIN(DisplayWarningsTest)
#include "display_warnings_test.moc"
