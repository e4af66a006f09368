// The symbol sets the build lays into the program folder, loaded as the game loads them: every
// rectangle on its sheet and of the size the map view needs, black exactly where masked symbols are
// transparent, every symbol the rules and the map name drawn and no other. Writes each sheet, and a
// patch of map drawn from them, as PNG files into the build folder for a person to look at.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "model/game_ui.h"
#include "model/unit_queries.h"
#include "platform/qt_symbol_bitmaps.h"

namespace {

const QString kScenarioDir = QStringLiteral(VARROWMARK_SCENARIO_DIR);
const QString kDataDir = QStringLiteral(VARROWMARK_DATA_DIR);
const QString kPreviewDir = QStringLiteral(VARROWMARK_PREVIEW_DIR);

constexpr std::array<int, 3> kSymbolPixels = {20, 36, 50};
constexpr int kPictureSide = 50;
// Wide enough for any leader number the rules give a portrait.
constexpr int kHighestUnitNumber = 400;

class MessageLog : public GameUi {
public:
    MessageLog() { InstallGameUi(this); }
    ~MessageLog() override { InstallGameUi(nullptr); }
    void ShowSystemMessage(const std::string& text, MessageTitle) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

std::filesystem::path PathOf(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).data());
}

QRect RectOf(const SymbolRecord& r, int zoom) {
    return QRect(QPoint(r.left[zoom], r.top[zoom]), QPoint(r.right[zoom], r.bottom[zoom]));
}

// The numbers in the first `fields` fields of each table line ("0, 1 | 12, 13 | ..."); a field of
// words (a picture's description) holds none.
QSet<int> NumbersOfTable(const QString& file, int fields) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression numberList(QStringLiteral("^[0-9][0-9, ]*$"));
    QSet<int> numbers;
    for (const QString& raw : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList parts = line.split(QLatin1Char('|'));
        for (int f = 0; f < fields && f < parts.size(); ++f) {
            const QString field = parts[f].trimmed();
            if (!numberList.match(field).hasMatch()) continue;
            for (const QString& n : field.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                numbers.insert(n.trimmed().toInt());
            }
        }
    }
    return numbers;
}

// The mount table's rows: {mounted east, dismounted east}, -1 where a unit cannot change.
std::vector<std::pair<int, int>> CounterPairs(const QString& file) {
    QFile in(file);
    std::vector<std::pair<int, int>> pairs;
    if (!in.open(QIODevice::ReadOnly)) return pairs;
    for (const QString& raw : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        const QStringList parts = raw.split(QLatin1Char('|'));
        if (raw.startsWith(QLatin1Char('#')) || parts.size() < 4 || !parts[0].contains(QLatin1Char(','))) {
            continue;
        }
        const int mounted = parts[0].split(QLatin1Char(','))[0].trimmed().toInt();
        const QString foot = parts[1].trimmed();
        pairs.emplace_back(mounted, foot.isEmpty() ? -1 : foot.split(QLatin1Char(','))[0].trimmed().toInt());
    }
    return pairs;
}

}  // namespace

class SymbolSheetsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The sets are loaded once, through the game's own load, from a copy of the program folder's files
    // (the load writes the terrain masks beside them).
    void initTestCase() {
        QVERIFY(folder_.isValid());
        for (const char* stem : {"qtnt", "qtnu"}) {
            const QString set = QString::fromLatin1(stem);
            const QString letter = set == QLatin1String("qtnt") ? QStringLiteral("-t") : QStringLiteral("-u");
            QStringList files = {set + QStringLiteral(".set")};
            for (int digit = 1; digit <= 3; ++digit) files << set + letter + QString::number(digit) + ".bmp";
            for (const QString& f : files) {
                QVERIFY2(QFile::copy(kScenarioDir + '/' + f, folder_.filePath(f)), qPrintable("no " + f));
            }
        }
        ClearSymbolSets();
        InstallSymbolBitmaps(&bitmaps_);
        SymbolSetDir = PathOf(folder_.path());
        NoteScenarioSymbolSets("qtnt", "qtnu");
        MessageLog log;
        QVERIFY(LoadSymbolSets());
        QVERIFY(log.messages.empty());
    }

    void cleanupTestCase() {
        InstallSymbolBitmaps(nullptr);
        ClearSymbolSets();
        SymbolSetDir.clear();
    }

    void setsHoldEveryNumberOnTheirSheets() {
        QVERIFY(TerrainSymbols.size() >= 129);
        QVERIFY(UnitSymbols.size() >= 118);
        for (const auto& [kind, symbols] : Sets()) {
            for (int z = 0; z < 3; ++z) {
                const QRect sheet = bitmaps_.Sheet(kind, z).rect();
                for (size_t n = 0; n < symbols->size(); ++n) {
                    QVERIFY2(sheet.contains(RectOf((*symbols)[n], z)), qPrintable(Where(kind, n, z)));
                }
            }
        }
    }

    void terrainSymbolsAreSquaresOfTheHexSize() {
        for (int z = 0; z < 3; ++z) {
            QCOMPARE(SymbolSize[z], kSymbolPixels[z]);
            for (size_t n = 0; n < TerrainSymbols.size(); ++n) {
                const QRect r = RectOf(TerrainSymbols[n], z);
                QVERIFY2(r.width() == kSymbolPixels[z] && r.height() == kSymbolPixels[z],
                         qPrintable(Where(SymbolSheetKind::Terrain, n, z)));
            }
        }
    }

    void unitSymbolsFitTheirHexesAndPicturesAreFiftySquare() {
        const QSet<int> listed = NumbersOfTable(kDataDir + "/symbols/unit_symbols.txt", 2);
        for (size_t n = 0; n < UnitSymbols.size(); ++n) {
            for (int z = 0; z < 3; ++z) {
                const QRect r = RectOf(UnitSymbols[n], z);
                QVERIFY2(r.width() <= kSymbolPixels[z] && r.height() <= kSymbolPixels[z],
                         qPrintable(Where(SymbolSheetKind::Unit, n, z)));
            }
            if (n > 100 && listed.contains(static_cast<int>(n))) {
                QCOMPARE(RectOf(UnitSymbols[n], 2).size(), QSize(kPictureSide, kPictureSide));
                QCOMPARE(UnitSymbols[n].masked, 0);  // copied whole onto the card and the boxes
            }
        }
    }

    // A turn or a change of mount swaps the symbol in place: the map must not shift the unit, and the
    // picture must change.
    void twinsAndMountPartnersShareTheirSizeAndDiffer() {
        const auto pairs = CounterPairs(kDataDir + "/symbols/unit_symbols.txt");
        QVERIFY(pairs.size() >= 17);
        for (const auto& [mounted, foot] : pairs) {
            std::vector<std::pair<int, int>> same = {{mounted, mounted + 1}};
            if (foot >= 0) same.insert(same.end(), {{foot, foot + 1}, {mounted, foot}});
            for (const auto& [a, b] : same) {
                for (int z = 0; z < 3; ++z) {
                    const QString where =
                        QStringLiteral("unit symbols %1 and %2 at zoom %3").arg(a).arg(b).arg(z);
                    const QRect ra = RectOf(UnitSymbols[a], z);
                    const QRect rb = RectOf(UnitSymbols[b], z);
                    QVERIFY2(ra.size() == rb.size(), qPrintable(where));
                    const QImage& sheet = bitmaps_.Sheet(SymbolSheetKind::Unit, z);
                    QVERIFY2(sheet.copy(ra) != sheet.copy(rb), qPrintable(where + " look the same"));
                }
            }
        }
    }

    // Black (0 at 16 bits, as the game holds the sheets) is the transparent colour of masked symbols:
    // it lies only within masked rectangles, each of which has some, and never in a picture.
    void blackOnlyWhereMaskedSymbolsAreTransparent() {
        for (const auto& [kind, symbols] : Sets()) {
            for (int z = 0; z < 3; ++z) {
                const QImage& mask = bitmaps_.Mask(kind, z);
                QImage allowed(mask.size(), QImage::Format_Grayscale8);
                allowed.fill(0);
                QPainter painter(&allowed);
                for (size_t n = 0; n < symbols->size(); ++n) {
                    const SymbolRecord& r = (*symbols)[n];
                    const int transparent = CountTransparent(mask, RectOf(r, z));
                    if (r.masked != 0) {
                        painter.fillRect(RectOf(r, z), Qt::white);
                        QVERIFY2(transparent > 0,
                                 qPrintable(Where(kind, n, z) + " is masked but never transparent"));
                    } else {
                        QVERIFY2(transparent == 0,
                                 qPrintable(Where(kind, n, z) + " is a picture with black in it"));
                    }
                }
                painter.end();
                for (int y = 0; y < mask.height(); ++y) {
                    for (int x = 0; x < mask.width(); ++x) {
                        if (IsTransparent(mask, x, y) && qGray(allowed.pixel(x, y)) == 0) {
                            QFAIL(
                                qPrintable(QStringLiteral("black outside the masked symbols at %1, %2 of %3")
                                               .arg(x)
                                               .arg(y)
                                               .arg(SheetName(kind, z))));
                        }
                    }
                }
            }
        }
    }

    // What the tables of terrain types and unit symbols list, and every leader's portrait, is drawn
    // at every zoom level; every other number is blank.
    void namedSymbolsAreDrawnAndTheRestBlank() {
        const QSet<int> terrain = NumbersOfTable(kDataDir + "/terrain/terrain_types.txt", 1);
        QSet<int> units = NumbersOfTable(kDataDir + "/symbols/unit_symbols.txt", 2);
        for (const int n : {8, 17, 20, 21, 24, 30, 33, 35, 40, 68, 88, 114, 124, 125, 126, 127, 128}) {
            QVERIFY2(terrain.contains(n), qPrintable(QStringLiteral("terrain table lacks %1").arg(n)));
        }
        for (int unit = 1; unit <= kHighestUnitNumber; ++unit) {
            const int portrait = GetLeaderPortrait(unit, false);
            if (portrait != 0) QVERIFY2(units.contains(portrait), qPrintable(QString::number(portrait)));
        }
        for (const auto& [kind, symbols] : Sets()) {
            const QSet<int>& named = kind == SymbolSheetKind::Terrain ? terrain : units;
            for (size_t n = 0; n < symbols->size(); ++n) {
                for (int z = 0; z < 3; ++z) {
                    const QRect r = RectOf((*symbols)[n], z);
                    const bool blank = CountTransparent(bitmaps_.Mask(kind, z), r) == r.width() * r.height();
                    QVERIFY2(
                        blank != named.contains(static_cast<int>(n)),
                        qPrintable(Where(kind, n, z) + (blank ? " is blank" : " is drawn but not named")));
                }
            }
        }
    }

    void writesPreviews() {
        QVERIFY(QDir().mkpath(kPreviewDir));
        for (const auto& [kind, symbols] : Sets()) {
            for (int z = 0; z < 3; ++z) {
                const QString file = kPreviewDir + '/' + SheetName(kind, z) + ".png";
                QVERIFY2(Keyed(kind, z).save(file, "PNG"), qPrintable(file));
            }
        }
        for (int z = 0; z < 3; ++z) {
            const QString file = kPreviewDir + QStringLiteral("/symbol-sampler-%1.png").arg(z + 1);
            const QImage map =
                Sampler(z, Keyed(SymbolSheetKind::Terrain, z), Keyed(SymbolSheetKind::Unit, z));
            QVERIFY2(map.save(file, "PNG"), qPrintable(file));
        }
    }

private:
    using SetList = std::array<std::pair<SymbolSheetKind, const std::vector<SymbolRecord>*>, 2>;

    static SetList Sets() {
        return {{{SymbolSheetKind::Terrain, &TerrainSymbols}, {SymbolSheetKind::Unit, &UnitSymbols}}};
    }

    static QString SheetName(SymbolSheetKind kind, int z) {
        return (kind == SymbolSheetKind::Terrain ? QStringLiteral("qtnt-t") : QStringLiteral("qtnu-u")) +
               QString::number(z + 1);
    }

    static QString Where(SymbolSheetKind kind, size_t n, int z) {
        return (kind == SymbolSheetKind::Terrain ? QStringLiteral("terrain") : QStringLiteral("unit")) +
               QStringLiteral(" symbol %1 at zoom %2").arg(n).arg(z);
    }

    static bool IsTransparent(const QImage& mask, int x, int y) { return qGray(mask.pixel(x, y)) > 128; }

    static int CountTransparent(const QImage& mask, const QRect& r) {
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) count += IsTransparent(mask, x, y) ? 1 : 0;
        }
        return count;
    }

    // The sheet as the game holds it, its transparent pixels made transparent.
    QImage Keyed(SymbolSheetKind kind, int z) const {
        QImage out = bitmaps_.Sheet(kind, z).convertToFormat(QImage::Format_ARGB32);
        const QImage& mask = bitmaps_.Mask(kind, z);
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                if (IsTransparent(mask, x, y)) out.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
        return out;
    }

    // A patch of map drawn as the map view places symbols: rows at the row pitch, odd rows shifted
    // half a column, squares overlapping, higher ground raised and drawn later, units over terrain,
    // with the letters the map writes over the counters (in a font of about the same size).
    static QImage Sampler(int z, const QImage& terrain, const QImage& units) {
        constexpr int kRows = 6;
        constexpr int kCols = 8;
        // By hex: the ground and what lies over it (-1 nothing).
        static const int kGround[kRows][kCols] = {
            {15, 15, 15, 15, 15, 15, 15, 15}, {0, 0, 3, 4, 7, 10, 9, 15}, {0, 0, 3, 5, 7, 9, 2, 15},
            {1, 1, 1, 6, 2, 2, 2, 15},        {2, 2, 2, 1, 1, 0, 0, 15},  {1, 0, 0, 0, 0, 3, 4, 15}};
        static const int kOver[kRows][kCols] = {
            {-1, -1, -1, -1, -1, -1, -1, -1},  {-1, 13, -1, -1, -1, -1, -1, -1},
            {14, 14, 124, -1, 12, -1, -1, -1}, {12, -1, 8, -1, -1, 11, -1, -1},
            {-1, 11, -1, 40, 33, 35, 20, -1},  {12, -1, 68, -1, 24, 17, 13, -1}};
        static const int kElevation[16] = {1, 1, 1, 2, 2, 2, 2, 3, 1, 3, 4, 1, 1, 1, 1, 1};
        struct Placed {
            int row, col, symbol;
            char letter;  // the company's or the group's initial; 0 for none
            int under;    // a terrain mark under the counter (a marker, the target marker) or -1
            int over;     // a battalion mark over it or -1
        };
        static const Placed kUnits[] = {
            {1, 0, 0, 'A', -1, -1},   {1, 2, 45, 0, -1, -1},  {1, 4, 13, 'B', 125, -1},
            {1, 5, 62, 0, -1, -1},    {2, 0, 4, 'C', -1, -1}, {2, 3, 46, 'O', -1, -1},
            {2, 5, 8, 'G', -1, -1},   {3, 0, 17, 'M', -1, -1}, {3, 1, 52, 'H', -1, -1},
            {3, 3, 14, 0, -1, 21},    {4, 1, 22, 'D', 88, -1}, {5, 0, 39, 0, -1, -1},
            {5, 1, 41, 'C', -1, -1},  {5, 3, 27, 'S', -1, -1}, {5, 5, 58, 'E', -1, 114},
            {5, 6, 24, 'R', -1, 21}};
        const int size = kSymbolPixels[z];
        const int pitchX = size - 2;
        const int pitchY = size * 4 / 5 - 1;
        constexpr int kHighest = 15;  // room above the top row for raised ground
        QImage map(kCols * pitchX + pitchX / 2 + size, kRows * pitchY + size + kHighest,
                   QImage::Format_ARGB32);
        map.fill(qRgb(0, 0, 0));  // the map's background colour (palette index 0)
        QPainter painter(&map);
        const auto at = [&](int row, int col) {
            const int raise = (kElevation[kGround[row][col]] - 1) * 5;
            return QPoint(col * pitchX + (row % 2 == 1 ? pitchX / 2 : 0), row * pitchY - raise + kHighest);
        };
        for (int e = 1; e <= 4; ++e) {
            for (int row = 0; row < kRows; ++row) {
                for (int col = 0; col < kCols; ++col) {
                    if (kElevation[kGround[row][col]] != e) continue;
                    painter.drawImage(at(row, col), terrain, RectOf(TerrainSymbols[kGround[row][col]], z));
                    const int over = kOver[row][col];
                    if (over >= 0) painter.drawImage(at(row, col), terrain, RectOf(TerrainSymbols[over], z));
                }
            }
        }
        for (const Placed& u : kUnits) {
            const QRect r = RectOf(UnitSymbols[u.symbol], z);
            const int nudge = z == 0 ? 2 : z == 1 ? 3 : 0;
            QPoint p = at(u.row, u.col) + QPoint(nudge, nudge);
            if (size > r.height()) p.ry() += (size - r.height()) / 4;
            if (size > r.width()) p.rx() += (size - r.width()) / 4;
            const QPoint hex = at(u.row, u.col);
            if (u.under >= 0) painter.drawImage(hex, terrain, RectOf(TerrainSymbols[u.under], z));
            painter.drawImage(p, units, r);
            if (u.over >= 0) painter.drawImage(hex, terrain, RectOf(TerrainSymbols[u.over], z));
            DrawLetters(painter, z, u.symbol, u.letter, p);
        }
        painter.end();
        return map.scaled(map.size() * (z == 0 ? 3 : 2), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    // The map's letters: at the middle zoom the regiment's "7" and the company letter (white on
    // greys, scouts and units on foot, maroon on the rest) or a war band's group letter in orange;
    // the status letter at the middle and largest zoom.
    static void DrawLetters(QPainter& painter, int z, int symbol, char letter, QPoint at) {
        if (z == 0) return;
        static const QSet<int> kWarBands = {26, 27, 38, 39, 40, 41, 42, 43, 44, 45,
                                            46, 47, 48, 49, 50, 51, 52, 53, 54, 55};
        static const QSet<int> kWhiteLetters = {0,  1,  2,  3,  6,  7,  10, 11, 12, 13, 22, 23,
                                                28, 29, 30, 31, 34, 35, 58, 59, 60, 61, 18, 19};
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(z == 1 ? 8 : 9);
        painter.setFont(font);
        const auto text = [&](int x, int y, const QString& s, QColor colour) {
            painter.setPen(colour);
            painter.drawText(QRect(at + QPoint(x, y), QSize(20, 12)), Qt::AlignLeft | Qt::AlignTop, s);
        };
        if (z == 1) {
            const bool band = kWarBands.contains(symbol);
            if (!band) text(6, 4, QStringLiteral("7"), Qt::white);
            if (letter != 0) {
                const QColor colour = band                             ? QColor(255, 154, 53)
                                      : kWhiteLetters.contains(symbol) ? QColor(Qt::white)
                                                                       : QColor(128, 0, 0);
                text(letter == 'M' ? 22 : 24, 22, QString(QLatin1Char(letter)), colour);
            }
            text(14, 30, QStringLiteral("R"), Qt::white);
        } else {
            text(20, 40, QStringLiteral("R"), Qt::white);
        }
    }

    QTemporaryDir folder_;
    QtSymbolBitmaps bitmaps_;
};

QTEST_MAIN(SymbolSheetsTest)
#include "symbol_sheets_test.moc"
