// The game's pictures: what the picture tool built into sysbmps/, the readers of its lists and
// palette table, the renderer's refusals, and the windows' SVG sources. Also writes PNG previews
// (the built pictures, and the windows' pictures laid out as the windows place them) into the
// build folder's pictures/preview/ for a person to look at.

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <map>

#include "tools/pictures/picture_sources.h"

namespace {

// The three folders come from macros set outside this code. Each must expand to a string literal,
// because QStringLiteral accepts nothing else.
const QString kGameDir = QStringLiteral(VARROWMARK_GAME_DIR);
const QString kDataDir = QStringLiteral(VARROWMARK_DATA_DIR);
const QString kPreviewDir = QStringLiteral(VARROWMARK_PICTURE_PREVIEW_DIR);

// The map area of a maximised window on an 800 x 600 screen, the smallest the game supports: the
// layout takes the scroll bar and the side panel off the width, and the caption, menu and task bar,
// the scroll bar and the information bar off the height. The title picture is drawn unscaled in it.
constexpr int kSmallestMapWidth = 637;
constexpr int kSmallestMapHeight = 458;

QString SysbmpsFile(const QString& name) {
    return kGameDir + QStringLiteral("/sysbmps/") + name;
}

// Reads the depth from the file's own header, since a loaded QImage tells only the format Qt
// converted the pixels to. The depth is the 16-bit little-endian number at bytes 28 and 29, so 30
// bytes are enough. A file that cannot be opened, is shorter than that or does not start with "BM"
// gives -1, which fails a comparison with 24.
int BmpBitsPerPixel(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return -1;
    const QByteArray head = in.read(30);
    if (head.size() < 30 || !head.startsWith("BM")) return -1;
    // The casts to uchar keep a byte of 0x80 or more from being sign-extended. Bytes 24 and 0 give
    // 24 | (0 << 8) = 24.
    return static_cast<uchar>(head[28]) | (static_cast<uchar>(head[29]) << 8);
}

// How many different colours a picture holds: a picture that failed to draw holds one or two.
int ColourCount(const QImage& image) {
    QSet<QRgb> colours;
    // Every second row and column is sampled, which is a quarter of the work: a 434 x 415 picture
    // gives 217 x 208 = 45136 samples. The result is therefore a lower bound on the colours
    // present.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

// The mean difference of two columns of a picture, over the three channels.
double ColumnDifference(const QImage& image, int a, int b) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb p = image.pixel(a, y);
        const QRgb q = image.pixel(b, y);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    // The sum is divided by the rows but not by the three channels, so the result runs from 0 to
    // 765. Two columns that differ by 2 in each channel give 6. The picture must have at least one
    // row.
    return sum / image.height();
}

bool WriteText(const QString& path, const QByteArray& text) {
    QFile out(path);
    // A short write counts as failure. The file is closed when `out` goes out of scope, so a
    // caller can read it back as soon as this returns.
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
}

// A full palette table in the committed format, with one line replaced or dropped when asked.
QByteArray PaletteText(int changedIndex = -1, const QByteArray& changedLine = {}) {
    QByteArray text = "# index colour\n";
    for (int n = 0; n < 256; ++n) {
        // The default of -1 matches no index and leaves the table complete. An empty changedLine
        // drops the line altogether, and any other must bring its own newline or it would run into
        // the next index.
        if (n == changedIndex) {
            text += changedLine;
            continue;
        }
        // Index 0 black, as the map's background must be.
        const QColor colour = n == 0 ? QColor(Qt::black) : QColor(n, 255 - n, n / 2);
        // Index 200 becomes "200 #c83764 note". The trailing word puts text after the colour on
        // the generated lines, which the reader has to accept for the complete table to pass.
        text += QByteArray::number(n) + ' ' + colour.name().toLatin1() + " note\n";
    }
    return text;
}

// The view box equals the stated size, so one unit in the body is one pixel when the picture is
// rendered at that size. The tests can then name exact pixels.
QByteArray MinimalSvg(int width, int height, const QByteArray& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(width) + "\" height=\"" +
           QByteArray::number(height) + "\" viewBox=\"0 0 " + QByteArray::number(width) + ' ' +
           QByteArray::number(height) + "\">" + body + "</svg>";
}

// The windows' pictures by name, rendered from data/ui/.
std::map<QString, QImage> RenderWindowPictures(QString* error) {
    std::map<QString, QImage> pictures;
    const QString folder = kDataDir + QStringLiteral("/ui/");
    const auto entries = ReadPictureList(folder + QStringLiteral("ui_pictures.txt"), error);
    // A failed list gives an empty map, and so does a single failed picture below, even when
    // others were already rendered. Callers test for an empty map and print the error.
    if (!entries) return pictures;
    for (const PictureEntry& entry : *entries) {
        // The transparent ground keeps the undrawn parts clear, so that the texture shows through
        // when a picture is painted onto a window.
        QImage picture = RenderSvg(folder + entry.source, entry.width, entry.height, Qt::transparent, error);
        if (picture.isNull()) return {};
        pictures[entry.name] = picture;
    }
    return pictures;
}

// A dialog as its picture panels paint it: the texture tiled over the whole client area.
QImage TexturedWindow(const QImage& texture, int width, int height) {
    QImage window(width, height, QImage::Format_RGB32);
    QPainter painter(&window);
    // The new image starts with undefined pixels, and the tiles must cover all of them. Tiles that
    // overhang the right and bottom edges are clipped: at 635 wide, a 96 pixel texture is drawn at
    // 0, 96 and so on to 576, seven times. The texture must not be null, as a step of 0 would
    // never end the loop.
    for (int x = 0; x < width; x += texture.width()) {
        for (int y = 0; y < height; y += texture.height()) painter.drawImage(x, y, texture);
    }
    return window;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills a table, and its partner runs once for each row, taking the columns with QFETCH under the
// same names and types. A failed check leaves only the current function, so later rows and tests
// still run.
class PicturesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // mkpath also succeeds when the folder is already there. It has to come first, because later
    // tests save their previews into the folder and do not create it.
    void initTestCase() { QVERIFY(QDir().mkpath(kPreviewDir)); }

    void builtPicturesHaveTheirSizesAndAreDrawn_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (int n = 1; n <= 5; ++n) {
            QTest::newRow(qPrintable(QStringLiteral("splash %1").arg(n)))
                << QStringLiteral("sidx0%1.bmp").arg(n) << QSize(434, 415);
        }
        // The default QSize is invalid, which tells the test to check a range of sizes and not one
        // exact size.
        QTest::newRow("title") << QStringLiteral("mgame.bmp") << QSize();
    }

    void builtPicturesHaveTheirSizesAndAreDrawn() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage picture(SysbmpsFile(name));
        QVERIFY2(!picture.isNull(), qPrintable(SysbmpsFile(name)));
        QCOMPARE(BmpBitsPerPixel(SysbmpsFile(name)), 24);
        if (size.isValid()) {
            QCOMPARE(picture.size(), size);
        } else {
            // The title picture has to fit the smallest map area without being cut, yet fill at
            // least three quarters of it each way. With integer division that allows widths from
            // 477 to 637 and heights from 343 to 458.
            QVERIFY(picture.width() <= kSmallestMapWidth && picture.height() <= kSmallestMapHeight);
            QVERIFY(picture.width() >= kSmallestMapWidth * 3 / 4 &&
                    picture.height() >= kSmallestMapHeight * 3 / 4);
        }
        QVERIFY(ColourCount(picture) > 500);
        QVERIFY(picture.save(kPreviewDir + u'/' +
                             QString(name).replace(QStringLiteral(".bmp"), QStringLiteral(".png"))));
    }

    void paletteBitmapHoldsTheTableWithBlackAtIndexZero() {
        const QImage palette(SysbmpsFile(QStringLiteral("zelpal.bmp")));
        QCOMPARE(palette.size(), QSize(16, 16));
        QCOMPARE(BmpBitsPerPixel(SysbmpsFile(QStringLiteral("zelpal.bmp"))), 24);
        QCOMPARE(palette.pixel(0, 0), qRgb(0, 0, 0));

        QString error;
        const auto table = ReadPaletteTable(kDataDir + QStringLiteral("/pictures/palette.txt"), &error);
        QVERIFY2(table, qPrintable(error));
        // Index n lies at column n % 16 and row n / 16, so index 200 is at column 8, row 12. The
        // loaded picture has no transparency and its pixels read as opaque, so the table's side
        // gets full alpha too and only the colours are compared.
        for (int n = 0; n < 256; ++n) QCOMPARE(palette.pixel(n % 16, n / 16), (*table)[n] | 0xFF000000u);
        // The default scaling repeats pixels without blending them, so each index shows as a plain
        // 16 x 16 square.
        QVERIFY(palette.scaled(256, 256).save(kPreviewDir + QStringLiteral("/zelpal.png")));
    }

    void paletteTableIsReadWhole_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("fault");  // empty: the table is read
        QTest::newRow("complete") << PaletteText() << QString();
        // No replacement text is given, so the line for 200 is left out entirely.
        QTest::newRow("an index missing") << PaletteText(200) << QStringLiteral("index 200 has no colour");
        // The second 6 takes the place of 7, so the table also lacks 7. The reader has to report
        // the repeated index and not the missing one.
        QTest::newRow("an index twice")
            << PaletteText(7, "6 #102030\n") << QStringLiteral("index 6 is given twice");
        QTest::newRow("an index past 255")
            << PaletteText(9, "256 #102030\n") << QStringLiteral("from 0 to 255");
        QTest::newRow("no index") << PaletteText(9, "nine #102030\n") << QStringLiteral("from 0 to 255");
        QTest::newRow("a short colour") << PaletteText(9, "9 #10203\n") << QStringLiteral("#rrggbb");
        QTest::newRow("a colour name") << PaletteText(9, "9 red\n") << QStringLiteral("#rrggbb");
        QTest::newRow("no colour") << PaletteText(9, "9\n") << QStringLiteral("#rrggbb");
        // One step of blue away from black is still refused: the background must be exactly black.
        QTest::newRow("a background not black")
            << PaletteText(0, "0 #000001\n") << QStringLiteral("must be black");
    }

    void paletteTableIsReadWhole() {
        QFETCH(QByteArray, text);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("palette.txt"));
        QVERIFY(WriteText(file, text));
        QString error;
        const auto table = ReadPaletteTable(file, &error);
        if (fault.isEmpty()) {
            QVERIFY2(table, qPrintable(error));
            QCOMPARE((*table)[0], qRgb(0, 0, 0));
            // PaletteText gives index n the colour (n, 255 - n, n / 2), which for 200 is (200, 55,
            // 100).
            QCOMPARE((*table)[200], QColor(200, 55, 100).rgb());
            QCOMPARE(PaletteImage(*table).pixel(200 % 16, 200 / 16), QColor(200, 55, 100).rgb());
        } else {
            QVERIFY(!table);
            QVERIFY2(error.contains(fault), qPrintable(error));
        }
    }

    void pictureListIsReadWhole_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("fault");  // empty: the list is read
        // The comment, the blank line, the indent and the doubled space must all be accepted. The
        // sizes 2048 and 1 are the ends of the allowed range, and the rows below try 2049 and 0
        // just outside it.
        QTest::newRow("good") << QByteArray("# c\n\na.bmp a.svg 4 5 3\n  b  sub/b.svg 2048 1 the rest\n")
                              << QString();
        QTest::newRow("three fields") << QByteArray("a.bmp a.svg 4\n") << QStringLiteral(":1: a name");
        // The good first line shows that the error names the line at fault, here 2, and not simply
        // the first.
        QTest::newRow("a size of 0") << QByteArray("x x.svg 1 1\na.bmp a.svg 0 5\n")
                                     << QStringLiteral(":2: the size");
        QTest::newRow("a size too big") << QByteArray("a.bmp a.svg 2049 5\n") << QStringLiteral("the size");
        QTest::newRow("a size not a number")
            << QByteArray("a.bmp a.svg four 5\n") << QStringLiteral("the size");
        QTest::newRow("a name twice")
            << QByteArray("a a.svg 1 1\na b.svg 1 1\n") << QStringLiteral("named twice");
        // A source may lie in a subfolder, as sub/b.svg does above, but may not leave the list's
        // folder, either by ".." or by an absolute path.
        QTest::newRow("a source above") << QByteArray("a ../a.svg 1 1\n") << QStringLiteral("list's folder");
        QTest::newRow("a source elsewhere")
            << QByteArray("a /tmp/a.svg 1 1\n") << QStringLiteral("list's folder");
        // A list without entries is an error, not an empty result, so a caller that gets a list
        // has at least one picture.
        QTest::newRow("no picture") << QByteArray("# only a comment\n") << QStringLiteral("names no picture");
    }

    void pictureListIsReadWhole() {
        QFETCH(QByteArray, text);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("list.txt"));
        QVERIFY(WriteText(file, text));
        QString error;
        const auto entries = ReadPictureList(file, &error);
        if (fault.isEmpty()) {
            QVERIFY2(entries, qPrintable(error));
            QCOMPARE(entries->size(), size_t{2});
            QCOMPARE((*entries)[0].extra, QStringList{QStringLiteral("3")});
            QCOMPARE((*entries)[1].source, QStringLiteral("sub/b.svg"));
            QCOMPARE((*entries)[1].width, 2048);
            QCOMPARE((*entries)[1].line, 4);
            QCOMPARE((*entries)[1].extra.size(), 2);
        } else {
            QVERIFY(!entries);
            QVERIFY2(error.contains(fault), qPrintable(error));
        }
    }

    void renderingRefusesWhatCannotBeDrawnAsWritten_data() {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QString>("fault");  // empty: it renders
        // The square covers pixels 2 to 5 each way. That leaves (0, 0) as background and puts (4,
        // 4) inside, the two points the test looks at.
        const QByteArray square = "<rect x=\"2\" y=\"2\" width=\"4\" height=\"4\" fill=\"#336699\"/>";
        QTest::newRow("plain") << MinimalSvg(8, 8, square) << QString();
        QTest::newRow("another size") << MinimalSvg(8, 9, square) << QStringLiteral("view box is 8 x 9");
        QTest::newRow("a filter") << MinimalSvg(8, 8, "<defs><filter id=\"f\"/></defs>" + square)
                                  << QStringLiteral("<filter>");
        QTest::newRow("text") << MinimalSvg(8, 8, "<text x=\"1\" y=\"6\">V</text>")
                              << QStringLiteral("<text>");
        QTest::newRow("clipping") << MinimalSvg(8, 8,
                                                "<rect width=\"8\" height=\"8\" clip-path=\"url(#c)\"/>")
                                  << QStringLiteral("clip-path");
        // The mask is named inside a style attribute here, so a check of attribute names alone
        // would miss it.
        QTest::newRow("a mask in a style")
            << MinimalSvg(8, 8, "<rect width=\"8\" height=\"8\" style=\"mask:url(#m)\"/>")
            << QStringLiteral("mask");
        QTest::newRow("a missing gradient")
            << MinimalSvg(8, 8, "<rect width=\"8\" height=\"8\" fill=\"url(#g)\"/>")
            << QStringLiteral("cannot draw all of it");
        QTest::newRow("broken path data")
            << MinimalSvg(8, 8, "<path d=\"M1 1L4 Q\"/>") << QStringLiteral("cannot draw all of it");
        QTest::newRow("not a picture") << QByteArray("plain words") << QStringLiteral("not a readable SVG");
    }

    void renderingRefusesWhatCannotBeDrawnAsWritten() {
        QFETCH(QByteArray, svg);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.svg"));
        QVERIFY(WriteText(file, svg));
        QString error;
        // The size asked for is 8 x 8 in every row, so the 8 x 9 picture is refused for its view
        // box.
        const QImage picture = RenderSvg(file, 8, 8, Qt::black, &error);
        if (fault.isEmpty()) {
            QVERIFY2(!picture.isNull(), qPrintable(error));
            QCOMPARE(picture.pixel(0, 0), qRgb(0, 0, 0));
            QCOMPARE(picture.pixel(4, 4), qRgb(0x33, 0x66, 0x99));
        } else {
            QVERIFY(picture.isNull());
            QVERIFY2(error.contains(fault), qPrintable(error));
        }
    }

    void grainIsFineAndTheSameEveryTime() {
        QImage grey(40, 30, QImage::Format_RGB32);
        // A middle grey leaves room on both sides: a shift of 5 cannot reach 0 or 255, where
        // clipping would hide part of the grain.
        grey.fill(qRgb(100, 100, 100));
        QImage first = grey;
        QImage second = grey;
        AddGrain(first, 5, SeedFromName(QStringLiteral("sidx01.bmp")));
        AddGrain(second, 5, SeedFromName(QStringLiteral("sidx01.bmp")));
        QCOMPARE(first, second);
        QImage other = grey;
        AddGrain(other, 5, SeedFromName(QStringLiteral("sidx02.bmp")));
        QVERIFY(other != first);
        QSet<int> levels;
        for (int y = 0; y < first.height(); ++y) {
            for (int x = 0; x < first.width(); ++x) {
                const QRgb p = first.pixel(x, y);
                // Equal channels mean that the grain changes the brightness of a pixel and not its
                // hue.
                QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
                QVERIFY(std::abs(qRed(p) - 100) <= 5);
                levels.insert(qRed(p));
            }
        }
        // Shifts from -5 to 5 give the 11 levels 95 to 105. All of them must turn up among the
        // 1200 pixels, so grain that is too weak or leaves out a level fails.
        QCOMPARE(levels.size(), 11);
    }

    void windowPicturesRenderAndTheTextureTiles() {
        QString error;
        const auto pictures = RenderWindowPictures(&error);
        QVERIFY2(!pictures.empty(), qPrintable(error));
        for (const auto& [name, picture] : pictures) {
            QVERIFY2(ColourCount(picture) > 8, qPrintable(name));
            // The pictures are rendered on a transparent ground, so an opaque centre shows that
            // something was drawn there.
            QVERIFY2(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)) == 255,
                     qPrintable(name));
        }
        // Repeated, the texture's last column meets its first: the seam must differ from its
        // neighbours no more than any two columns inside the tile do.
        const QImage& texture = pictures.at(QStringLiteral("texture"));
        QCOMPARE(texture.size(), QSize(96, 96));
        double inside = 0;
        // The largest step between neighbouring columns, over the 95 pairs inside the tile,
        // becomes the limit for the seam.
        for (int x = 0; x + 1 < texture.width(); ++x)
            inside = std::max(inside, ColumnDifference(texture, x, x + 1));
        QVERIFY(ColumnDifference(texture, texture.width() - 1, 0) <= inside);
        // A quarter turn makes the top and bottom rows the outer columns, so the same function can
        // measure the seam between tiles stacked vertically. The limit was measured between
        // columns and not rows, hence the allowance of half as much again.
        const QImage turned = texture.transformed(QTransform().rotate(90));
        QVERIFY(ColumnDifference(turned, turned.width() - 1, 0) <= inside * 1.5);
    }

    // The windows' pictures where the windows put them, for a person to judge; nothing is checked.
    void writeWindowPreviews() {
        QString error;
        auto pictures = RenderWindowPictures(&error);
        QVERIFY2(!pictures.empty(), qPrintable(error));
        // Looking up with [] adds a null picture for a name that is not in the list. Such
        // additions do not disturb this reference, because a std::map never moves its elements.
        const QImage& texture = pictures[QStringLiteral("texture")];
        const QImage& strip = pictures[QStringLiteral("banner_strip")];

        QImage setup = TexturedWindow(texture, 635, 393);
        // Each temporary painter ends with its statement, which matters because an image can have
        // only one active painter at a time. Drawing into a rectangle stretches the strip to 617 x
        // 17, while the picture on the next line keeps its own size.
        QPainter(&setup).drawImage(QRect(8, 30, 617, 17), strip);
        QPainter(&setup).drawImage(424, 64, pictures[QStringLiteral("setup_picture")]);
        QVERIFY(setup.save(kPreviewDir + QStringLiteral("/window_setup.png")));

        QImage about = TexturedWindow(texture, 601, 362);
        QPainter(&about).drawImage(8, 8, pictures[QStringLiteral("about_picture")]);
        QPainter(&about).drawImage(QRect(155, 112, 425, 17), strip);
        QPainter(&about).drawImage(QRect(155, 232, 425, 17), strip);
        QVERIFY(about.save(kPreviewDir + QStringLiteral("/window_about.png")));

        QImage report = TexturedWindow(texture, 482, 354);
        QPainter(&report).drawImage(16, 8, pictures[QStringLiteral("report_banner")]);
        QVERIFY(report.save(kPreviewDir + QStringLiteral("/window_battle_report.png")));

        for (const QString& result :
             {QStringLiteral("sioux"), QStringLiteral("cavalry"), QStringLiteral("draw")}) {
            QImage victory = TexturedWindow(texture, 482, 193);
            QPainter painter(&victory);
            painter.drawImage(16, 8, pictures[QStringLiteral("victory_") + result]);
            painter.fillRect(16, 72, 451, 89, Qt::white);
            QVERIFY(victory.save(kPreviewDir + QStringLiteral("/window_victory_") + result +
                                 QStringLiteral(".png")));
        }

        // The side panel with its icon buttons at their places, shown twice as large.
        struct Button {
            const char* name;
            int left;
            int top;
        };
        const Button kButtons[] = {{"SB_ZoomIn", 4, 20},     {"SB_ZoomOut", 32, 20}, {"SB_Overlay", 60, 20},
                                   {"SB_Report", 88, 20},    {"SB_NxtUnt", 5, 48},   {"SB_PrevUnt", 32, 48},
                                   {"SB_Formation", 61, 48}, {"SB_Facing", 88, 48},  {"SB_Charge", 5, 76},
                                   {"SB_Missle", 32, 76},    {"SB_Rally", 61, 76},   {"SB_LStand", 88, 76}};
        QImage panel = TexturedWindow(texture, 120, 423);
        {
            // The inner block ends this painter before the panel is scaled and saved below.
            QPainter painter(&panel);
            for (const Button& button : kButtons) {
                painter.drawImage(button.left, button.top, pictures[QString::fromLatin1(button.name)]);
            }
            const char* kScrolls[] = {"ULDiag",   "TMScroll", "URScroll", "MLScroll",
                                      "MRScroll", "LLScroll", "BMScroll", "LRScroll"};
            // The eight pictures go in two rows of four, 20 pixels apart. Number 5 is in column 1
            // of row 1, at (26, 150).
            for (int i = 0; i < 8; ++i)
                painter.drawImage(6 + 20 * (i % 4), 130 + 20 * (i / 4), pictures[kScrolls[i]]);
        }
        QVERIFY(panel.scaled(240, 846).save(kPreviewDir + QStringLiteral("/side_panel.png")));
    }
};

// The moc output is included after this line because the Q_OBJECT class is declared in a source
// file and not in a header.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
