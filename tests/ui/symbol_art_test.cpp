// The symbol tool's pieces: the art table and its styles, the filling of SVG templates, the keying of
// rendered art into sheet pixels, the hex cell against the map's pitches, and the sheet layout.

#include "symbol_art.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "symbol_render.h"
#include "symbol_sheet.h"

namespace {

// Wraps the body in a root element that carries the SVG namespace, so a test writes its shapes
// alone. The view box sets the units they are drawn in, whatever pixel size the art is rendered
// at.
QByteArray Svg(const char* viewBox, const QByteArray& body) {
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"") + viewBox + "\">" + body +
           "</svg>";
}

// Counts exact opaque black. A near black such as (3, 1, 3) is not counted, which is why the tests
// pair this with AnyBlackInSixteenBits.
int CountBlack(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    }
    return count;
}

// Within the rounding of premultiplied alpha.
bool Near(QRgb a, QRgb b) {
    // A margin of 2 on each channel, alpha left out: for a wanted red of 192, 190 to 194 pass and
    // 195 fails.
    return qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 && qAbs(qBlue(a) - qBlue(b)) <= 2;
}

// Looks for pixels that turn black when the sheet is cut to 16 bits. With allowPureBlack, exact
// black is skipped as the deliberate transparent colour, so what is found is a dark colour about
// to become transparent by accident.
bool AnyBlackInSixteenBits(const QImage& image, bool allowPureBlack) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (allowPureBlack && p == qRgb(0, 0, 0)) continue;
            if (IsBlackInSixteenBits(p)) return true;
        }
    }
    return false;
}

}  // namespace

// Qt Test runs the private slots in turn. A slot with a _data partner runs once per row, and
// QFETCH reads the columns by name. The template tests share dir_, so each row writes its template
// afresh.
class SymbolArtTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A style may run over several lines and take in other styles; an entry takes its styles in
    // order, then its own values over them.
    void stylesFoldInOrderUnderTheEntrysOwnValues() {
        // The two base lines add up to a=1 b=1 c@0=z f=6. Rider takes those in and then sets b=2
        // d=2, and the entry puts d=3 over rider's d and adds e.
        const QString table = QStringLiteral(
            "# a comment\n"
            "style | base  | a=1 b=1 c@0=z\n"
            "style | base  | f=6\n"
            "style | rider | style=base b=2 d=2\n"
            "unit | 4 | Bays company | counter | units/counter.svg | style=rider d=3 e=@units/horse.svg\n"
            "terrain | 0 | Valley | ground | terrain/valley.svg |\n");
        std::vector<ArtEntry> entries;
        QString error;
        QVERIFY2(ParseArtTable(table, entries, error), qPrintable(error));
        QCOMPARE(entries.size(), size_t(2));
        const ArtEntry& bays = entries[0];
        QCOMPARE(bays.set, SymbolSetKind::Unit);
        QCOMPARE(bays.number, 4);
        QCOMPARE(bays.kind, ArtKind::Counter);
        // Comment and style lines count too: the unit entry is the fifth line of the text.
        QCOMPARE(bays.line, 5);
        // The parser keeps the zoom suffix of c@0 and the @ of the fragment path as plain text.
        // Choosing by zoom and reading the fragment are left to FillSvgTemplate.
        const ArtParams want = {{"a", "1"}, {"b", "2"}, {"c@0", "z"}, {"d", "3"}, {"e", "@units/horse.svg"},
                                {"f", "6"}};
        QCOMPARE(bays.params, want);
        QCOMPARE(entries[1].set, SymbolSetKind::Terrain);
        QVERIFY(entries[1].params.isEmpty());
    }

    void badTablesAreRefusedNamingTheLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("why");
        QTest::newRow("set") << "sky | 1 | A | ground | a.svg |"
                             << "unknown set";
        QTest::newRow("number") << "terrain | x | A | ground | a.svg |"
                                << "bad number";
        QTest::newRow("kind") << "terrain | 1 | A | hill | a.svg |"
                              << "unknown kind";
        // Without the closing bar the line has five fields. An entry with no parameters still
        // needs that bar, as the Valley line above has it.
        QTest::newRow("fields") << "terrain | 1 | A | ground | a.svg"
                                << "six fields";
        // A counter is entered under its even east number and takes the odd one after it for its
        // west twin: 4 would claim 4 and 5.
        QTest::newRow("west number") << "unit | 5 | A | counter | a.svg |"
                                     << "even number";
        QTest::newRow("counter as terrain") << "terrain | 4 | A | counter | a.svg |"
                                            << "unit set";
        QTest::newRow("picture as terrain") << "terrain | 4 | A | picture | a.svg |"
                                            << "unit set";
        QTest::newRow("ground as unit") << "unit | 4 | A | ground | a.svg |"
                                        << "unit set";
        QTest::newRow("style") << "unit | 4 | A | counter | a.svg | style=nowhere"
                               << "unknown style";
        QTest::newRow("value") << "unit | 4 | A | counter | a.svg | colour"
                               << "not key=value";
        // The source field is there but blank, so the line passes the count of six fields and must
        // be refused for its content.
        QTest::newRow("no source") << "unit | 4 | A | counter |  |"
                                   << "no source";
        QTest::newRow("long name") << "unit | 4 | A name far too long here | counter | a.svg |"
                                   << "name";
        // The west twin of counter 2 is 3: a picture there would be drawn over it.
        QTest::newRow("twin taken") << "unit | 3 | A | picture | a.svg |"
                                    << "drawn twice";
        QTest::newRow("twice") << "unit | 2 | A | counter | a.svg |"
                               << "drawn twice";
    }

    void badTablesAreRefusedNamingTheLine() {
        QFETCH(QString, line);
        QFETCH(QString, why);
        // A good entry and a blank line come first, so the bad line is the third. Scouts also
        // claims numbers 2 and 3, which the two "drawn twice" rows run into.
        const QString table = QStringLiteral("unit | 2 | Scouts | counter | a.svg |\n\n") + line + '\n';
        // Starts with one placeholder entry: a parser that appended Scouts before it failed would
        // leave two.
        std::vector<ArtEntry> entries = {ArtEntry{}};
        QString error;
        QVERIFY(!ParseArtTable(table, entries, error));
        QVERIFY2(error.startsWith(QStringLiteral("line 3: ")) && error.contains(why), qPrintable(error));
        QCOMPARE(entries.size(), size_t(1));  // left as it was
    }

    // The values come from Params(). The multiplied row is 2.5 * 1.5 = 3.75, and the fragment row
    // shows that a fragment's own placeholders are filled from the same values.
    void templatesAreFilled_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("want");
        QTest::newRow("value") << "<a x=\"{{colour}}\"/>" << 1 << "<a x=\"#102030\"/>";
        QTest::newRow("zoom value wins") << "{{width}}" << 0 << "4";
        QTest::newRow("other zoom") << "{{width}}" << 2 << "2";
        QTest::newRow("multiplied") << "{{px*1.5}}" << 1 << "3.75";
        QTest::newRow("none") << "[{{gone}}]" << 1 << "[]";
        QTest::newRow("fragment") << "<g>{{part}}</g>" << 1 << "<g><b c=\"#102030\"/></g>";
        // Two placeholders that touch must be read as two, not as one running from the first
        // braces to the last.
        QTest::newRow("two in a row") << "{{width}}{{colour}}" << 1 << "2#102030";
    }

    void templatesAreFilled() {
        QFETCH(QString, source);
        QFETCH(int, zoom);
        QFETCH(QString, want);
        Write(QStringLiteral("t.svg"), source);
        Write(QStringLiteral("part.svg"), QStringLiteral("<b c=\"{{colour}}\"/>"));
        QString svg;
        QString error;
        QVERIFY2(FillSvgTemplate(dir_.path(), QStringLiteral("t.svg"), Params(), zoom, svg, error),
                 qPrintable(error));
        QCOMPARE(svg, want);
    }

    void templateFaultsAreNamed_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("why");
        QTest::newRow("no value") << "{{nothing}}"
                                  << "needs a value for nothing";
        // The colour is #102030, which cannot be multiplied.
        QTest::newRow("not a number") << "{{colour*2}}"
                                      << "not a number";
        QTest::newRow("missing fragment") << "{{lost}}"
                                          << "cannot read lost.svg";
        // The value of self is @t.svg and t.svg holds {{self}}, so filling it opens the same file
        // again without end. A limit on the depth has to stop it.
        QTest::newRow("loop") << "{{self}}"
                              << "nest too deep";
        // Spaces inside the braces are refused, not trimmed away.
        QTest::newRow("malformed") << "{{ colour }}"
                                   << "malformed";
    }

    void templateFaultsAreNamed() {
        QFETCH(QString, source);
        QFETCH(QString, why);
        Write(QStringLiteral("t.svg"), source);
        ArtParams params = Params();
        params.insert(QStringLiteral("lost"), QStringLiteral("@lost.svg"));
        params.insert(QStringLiteral("self"), QStringLiteral("@t.svg"));
        QString svg;
        QString error;
        QVERIFY(!FillSvgTemplate(dir_.path(), QStringLiteral("t.svg"), params, 1, svg, error));
        QVERIFY2(error.contains(why), qPrintable(error));
        // A missing top-level template fails as a missing fragment does.
        QVERIFY(!FillSvgTemplate(dir_.path(), QStringLiteral("absent.svg"), params, 1, svg, error));
    }

    // Masked art keeps what is at least half covered, opaque, and drops the rest to pure black; a
    // colour that 16 bits would turn black is lifted off it; pictures are never black.
    void renderedArtIsKeyed() {
        // At zoom 2 the art is 50 pixels wide, so one unit is one pixel. The pixels sampled below,
        // at columns 10, 25 and 40, lie well inside the three bars, clear of softened edges.
        const QByteArray overlay =
            Svg("0 0 50 50",
                "<rect x='5' y='5' width='12' height='40' fill='#c04020' fill-opacity='0.4'/>"
                "<rect x='20' y='5' width='12' height='40' fill='#c04020' fill-opacity='0.7'/>"
                "<rect x='34' y='5' width='12' height='40' fill='#030103'/>");
        QImage out;
        QString error;
        QVERIFY2(RenderSymbol(overlay, ArtKind::Overlay, 2, out, error), qPrintable(error));
        QCOMPARE(out.size(), QSize(50, 50));
        QCOMPARE(out.pixel(10, 25), qRgb(0, 0, 0));           // 40 % covered: left out
        // Had the bar been blended onto black it would be about (134, 45, 22), which is 70 % of
        // each channel.
        QVERIFY(Near(out.pixel(25, 25), qRgb(192, 64, 32)));  // 70 %: kept, at its full colour
        // The fill (3, 1, 3) is fully opaque, so it must be kept, yet it would be black at 16
        // bits. It has to come out lighter than it was drawn.
        QVERIFY(out.pixel(40, 25) != qRgb(0, 0, 0));
        QVERIFY(!IsBlackInSixteenBits(out.pixel(40, 25)));
        QVERIFY(!AnyBlackInSixteenBits(out, true));

        // The circle leaves most of the square undrawn. A picture has no transparent colour, so
        // the empty part needs a colour other than black too.
        const QByteArray nearBlack = Svg("0 0 50 50", "<circle cx='25' cy='25' r='10' fill='#050305'/>");
        QVERIFY(RenderSymbol(nearBlack, ArtKind::Picture, 2, out, error));
        QCOMPARE(CountBlack(out), 0);
        QVERIFY(!AnyBlackInSixteenBits(out, false));

        // An unclosed tag is not well-formed XML, and the renderer must report that and not hand
        // back a blank image.
        QVERIFY(!RenderSymbol("<svg", ArtKind::Overlay, 0, out, error));
    }

    // Terrain art is held to the hex cell: the corners of the square stay transparent.
    void groundFillsItsHexCellOnly() {
        // The rectangle fills the whole square, so black in a corner can come from the cut to the
        // hex and from nothing else.
        const QByteArray ground = Svg("0 0 50 50", "<rect width='50' height='50' fill='#c0b070'/>");
        for (int z = 0; z < 3; ++z) {
            QImage out;
            QString error;
            QVERIFY(RenderSymbol(ground, ArtKind::Ground, z, out, error));
            const int s = kTerrainPixels[z];
            QCOMPARE(out.size(), QSize(s, s));
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(s - 1, 0), QPoint(0, s - 1), QPoint(s - 1, s - 1)}) {
                QCOMPARE(out.pixel(corner), qRgb(0, 0, 0));
            }
            // The middle, and points one pixel in from the top and left edges, are fully covered,
            // so the colour must match exactly. The outer two fail if the cell is cut too small.
            QCOMPARE(out.pixel(s / 2, s / 2), qRgb(192, 176, 112));
            QCOMPARE(out.pixel(s / 2, 1), qRgb(192, 176, 112));
            QCOMPARE(out.pixel(1, s / 2), qRgb(192, 176, 112));
        }
    }

    // Placed at the map's pitches (a column is the width less 2, a row four fifths of it less 1,
    // odd rows half a column on), neighbouring cells share their corners: no gap, no overlap.
    void hexCellsMeetAtTheMapPitches() {
        for (const int s : kTerrainPixels) {
            // The checks below fix the order of the corners: 0 is the top, then clockwise upper
            // right, lower right, bottom, lower left and upper left, with y growing downwards.
            const QPolygonF cell = HexCell(s);
            QCOMPARE(cell.size(), qsizetype(6));
            const double pitchX = s - 2;
            // Whole-number division comes before the subtraction, as the pitch is in whole pixels:
            // for 36 it is 144 / 5 = 28, less 1 is 27, not 27.8.
            const double pitchY = s * 4 / 5 - 1;
            const QPointF east(pitchX, 0);
            const QPointF southEast(pitchX / 2, pitchY);
            QCOMPARE(cell[1], cell[5] + east);  // north-east corner is the east cell's north-west
            QCOMPARE(cell[2], cell[4] + east);
            QCOMPARE(cell[2], cell[0] + southEast);  // south-east neighbour's top is our lower-right
            QCOMPARE(cell[3], cell[5] + southEast);
            QVERIFY(cell.boundingRect().width() <= s && cell.boundingRect().height() <= s);
        }
    }

    void sheetsLayPicturesApartOnANeverBlackGround() {
        // Two symbols of 15 fit into a width of 40, but a third would need 45.
        SheetBuilder builder(40);
        QImage red(15, 10, QImage::Format_RGB32);
        red.fill(qRgb(200, 20, 20));
        QImage clear = BlankSymbol(QSize(15, 12));
        const QRect a = builder.Add(red);
        const QRect b = builder.Add(clear);
        const QRect c = builder.Add(red);  // no room left in the row
        const QImage sheet = builder.Build();
        QVERIFY(!a.intersects(b) && !a.intersects(c) && !b.intersects(c));
        // The second row must clear the tallest symbol of the first, the blank one of 12 rows, not
        // just the red one of 10.
        QVERIFY(c.top() > b.bottom());
        QVERIFY(sheet.rect().contains(a) && sheet.rect().contains(b) && sheet.rect().contains(c));
        // Images of different formats never compare equal, so the red one is first brought to the
        // sheet's format.
        QCOMPARE(sheet.copy(a), red.convertToFormat(sheet.format()));
        QCOMPARE(sheet.copy(c), red.convertToFormat(sheet.format()));
        // That is 180 pixels. The gaps between symbols and the unused end of the row must not add
        // to them.
        QCOMPARE(CountBlack(sheet), 15 * 12);  // only the blank symbol
        QVERIFY(!AnyBlackInSixteenBits(sheet, true));
    }

private:
    // A key with @0 holds at zoom 0 and the plain key elsewhere. The word none stands for empty
    // text, and a leading @ names a file to fill in.
    static ArtParams Params() {
        return {{"colour", "#102030"}, {"width", "2"},   {"width@0", "4"},
                {"px", "2.5"},         {"gone", "none"}, {"part", "@part.svg"}};
    }

    // A failed QVERIFY here leaves this helper but not the test that called it: the test is marked
    // failed and runs on.
    void Write(const QString& name, const QString& text) {
        QFile file(dir_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    QTemporaryDir dir_;
};

// The class is declared in a .cpp file, so its generated moc code has to be included below it.
QTEST_MAIN(SymbolArtTest)
#include "symbol_art_test.moc"
