// The Qt sheets and masks: a sheet of a few pixels generated here, loaded alone and through the
// whole symbol-set load.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "files/scenario_file.h"
#include "files/symbol_set_file.h"
#include "files/symbol_sets.h"
#include "model/game_ui.h"
#include "platform/qt_symbol_bitmaps.h"
#include "support/test_symbol_sets.h"

namespace {

// Keeps the system messages the load shows.
class MessageLog : public GameUi {
public:
    // Installs itself for as long as it lives, then sets the interface to null without restoring
    // an earlier one, so two logs must not overlap. It has to exist before the load whose messages
    // are wanted.
    MessageLog() { InstallGameUi(this); }
    ~MessageLog() override { InstallGameUi(nullptr); }
    void ShowSystemMessage(const std::string& text, MessageTitle) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

// The name goes through Qt's file name encoding, so that std::filesystem and QFile mean the same
// file when the temporary folder's path is not plain ASCII.
std::filesystem::path PathOf(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).data());
}

// Black at (0, 0) and on the diagonal, other colours elsewhere; (4, 2, 4) is black once the sheet
// is at 16 bits per pixel, as it is to the map view, so its mask pixel is white too.
QImage MakeSheet(int width, int height) {
    QImage sheet(width, height, QImage::Format_RGB32);
    // The colours sit on both sides of the 16-bit limit. A blue of 8 and a green of 4 are the
    // smallest values that survive, while (4, 2, 4) loses all its bits. The index moves by 1 along
    // a row and by 2 between rows, so (3, 0) gets (4, 2, 4) and (0, 1) gets the red.
    const QRgb colours[] = {qRgb(255, 255, 255), qRgb(0, 0, 8), qRgb(200, 30, 30), qRgb(4, 2, 4),
                            qRgb(0, 4, 0)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            sheet.setPixel(x, y, x == y ? qRgb(0, 0, 0) : colours[(x + 2 * y) % 5]);
    }
    return sheet;
}

// At 16 bits red and blue keep five bits and green six, so the lowest 3, 3 and 2 bits are dropped.
// A colour is black when nothing is left in the three channels.
bool BlackAt16Bits(QRgb rgb) {
    return qRed(rgb) < 8 && qGreen(rgb) < 4 && qBlue(rgb) < 8;
}

// Compares a mask with the sheet it was made from, pixel by pixel; empty when they agree.
QString MaskMismatch(const QImage& sheet, const QImage& mask) {
    // Checked first, since the loop reads the mask at the sheet's coordinates.
    if (mask.size() != sheet.size()) return QStringLiteral("mask size differs");
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            // The mask must be pure white or pure black, so a grey pixel counts as wrong.
            const QRgb want = BlackAt16Bits(sheet.pixel(x, y)) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            if (mask.pixel(x, y) != want) return QStringLiteral("mask wrong at %1, %2").arg(x).arg(y);
        }
    }
    return {};
}

// Sheets just large enough for the test sets' symbols at zoom level z, of sizes unlike each other.
int TerrainWidth(int z) {
    // Gives 20, 36 and 52, against heights of 18, 34 and 50, so width and height cannot be swapped
    // unnoticed.
    return 20 + 16 * z;
}
int TerrainHeight(int z) {
    return 18 + 16 * z;
}
int UnitSide(int z) {
    // Gives 12, 19 and 26. The unit sheets are made one row taller than this, so they are not
    // square either.
    return 12 + 7 * z;
}

// The bits per pixel a BMP file declares.
int BmpBitsPerPixel(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return -1;
    // The 14 bytes of the file header and the first 16 of the header after it, which end with the
    // bits per pixel.
    const QByteArray head = in.read(30);
    if (head.size() < 30 || !head.startsWith("BM")) return -1;
    // Low byte first. The casts keep a byte of 128 or more from turning negative where char is
    // signed.
    return static_cast<uchar>(head[28]) | (static_cast<uchar>(head[29]) << 8);
}

}  // namespace

// The installed bitmaps, the loaded sets and SymbolSetDir are global, so init and cleanup reset
// them around each test and each data row. The folder is not emptied in between: a test must write
// or remove the files it depends on.
class SymbolBitmapsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        ClearSymbolSets();
        QVERIFY(dir_.isValid());
    }

    void cleanup() {
        // The bitmaps a test installs are a local object, already gone when this runs, so the
        // pointer is taken back first. Qt Test calls cleanup after a failed test as well.
        InstallSymbolBitmaps(nullptr);
        ClearSymbolSets();
        SymbolSetDir.clear();
    }

    void sheetIsSixteenBitsWithAMaskWhiteExactlyWhereItIsBlack() {
        // Both sides are odd and unlike each other, which would show swapped sides or a wrong row
        // length.
        const QImage picture = MakeSheet(7, 5);
        const QString file = dir_.filePath(QStringLiteral("sheet.bmp"));
        QVERIFY(picture.save(file, "BMP"));

        QtSymbolBitmaps bitmaps;
        SheetSize size;
        // The size is handed back at once, while the sheet itself waits for CommitSheets.
        QCOMPARE(bitmaps.LoadSheet(SymbolSheetKind::Unit, 1, PathOf(file), size), SheetLoad::Loaded);
        QCOMPARE(size.width, 7);
        QCOMPARE(size.height, 5);
        QVERIFY(bitmaps.Sheet(SymbolSheetKind::Unit, 1).isNull());  // pending until committed
        bitmaps.CommitSheets();

        const QImage& sheet = bitmaps.Sheet(SymbolSheetKind::Unit, 1);
        QCOMPARE(sheet.format(), QImage::Format_RGB16);
        QCOMPARE(sheet.size(), picture.size());
        // Compared with the picture as it was before the cut to 16 bits, so the test also covers
        // how (4, 2, 4) is rounded to black.
        const QString mismatch = MaskMismatch(picture, bitmaps.Mask(SymbolSheetKind::Unit, 1));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // The unit sheet must not turn up under the other kind at the same zoom level.
        QVERIFY(bitmaps.Sheet(SymbolSheetKind::Terrain, 1).isNull());
    }

    void unreadableSheetsAreRefusedKeepingTheSheetsInUse_data() {
        QTest::addColumn<QByteArray>("bytes");
        // No bytes means that the test writes no file at all.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("text") << QByteArray("not a picture");
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        MakeSheet(3, 3).save(&buffer, "PNG");
        // A whole and valid picture of another format: the content has to be BMP, whatever the
        // name says.
        QTest::newRow("a PNG named .bmp") << png;
        // Forty bytes end inside the usual 54 of BMP headers. QByteArray copies them, so the
        // temporary they come from may go.
        QTest::newRow("a cut BMP") << QByteArray(
            reinterpret_cast<const char*>(MakeTestBmp(8, 8, 0x102030).data()), 40);
    }

    void unreadableSheetsAreRefusedKeepingTheSheetsInUse() {
        QFETCH(QByteArray, bytes);
        const QString good = dir_.filePath(QStringLiteral("good.bmp"));
        QVERIFY(MakeSheet(4, 4).save(good, "BMP"));
        const QString bad = dir_.filePath(QStringLiteral("bad.bmp"));
        // The row before may have left its bad.bmp in the folder, and the missing row needs it
        // gone.
        QFile::remove(bad);
        if (!bytes.isEmpty()) {
            QFile out(bad);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }

        QtSymbolBitmaps bitmaps;
        SheetSize size;
        // Puts a 4 x 4 sheet in use first, so that there is something the failed load could
        // damage.
        QCOMPARE(bitmaps.LoadSheet(SymbolSheetKind::Terrain, 0, PathOf(good), size), SheetLoad::Loaded);
        bitmaps.CommitSheets();
        QCOMPARE(bitmaps.LoadSheet(SymbolSheetKind::Terrain, 0, PathOf(bad), size), SheetLoad::Unreadable);
        // After the failed load there is no new mask to write, and the committed sheet's mask must
        // not be written in its place.
        QVERIFY(
            !bitmaps.WriteMask(SymbolSheetKind::Terrain, 0, PathOf(dir_.filePath(QStringLiteral("m.bmp")))));
        // Neither dropping the failed load nor committing after it may touch the sheet in use.
        bitmaps.DiscardSheets();
        bitmaps.CommitSheets();
        QCOMPARE(bitmaps.Sheet(SymbolSheetKind::Terrain, 0).size(), QSize(4, 4));
    }

    // The table the headless check is tested against: the images refuse exactly what it refuses, and
    // what both load has the size the check measured.
    void sheetsLoadExactlyWhenTheHeadlessCheckAcceptsThem() {
        const QString file = dir_.filePath(QStringLiteral("case.bmp"));
        for (const SheetCase& c : SheetCases()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<qint64>(c.bytes.size()));
            // Closed before loading, so that the bytes are on disk and not still in the file's
            // buffer.
            out.close();

            // Fresh for each case, so a sheet from an earlier case cannot pass for this one's.
            QtSymbolBitmaps bitmaps;
            SheetSize size;
            const SheetLoad result = bitmaps.LoadSheet(SymbolSheetKind::Unit, 0, PathOf(file), size);
            SheetSize headlessSize;
            // This test installs no bitmaps, so SymbolSheets() answers with the headless check.
            const SheetLoad headless =
                SymbolSheets().LoadSheet(SymbolSheetKind::Unit, 0, PathOf(file), headlessSize);
            QVERIFY2(result == headless, c.what.c_str());
            // The check has several ways to refuse a sheet, but the loader reports them all as
            // Unreadable.
            QVERIFY2(result == (c.result == BmpCheck::Ok ? SheetLoad::Loaded : SheetLoad::Unreadable),
                     c.what.c_str());
            if (result != SheetLoad::Loaded) continue;
            bitmaps.CommitSheets();
            const QImage& sheet = bitmaps.Sheet(SymbolSheetKind::Unit, 0);
            QVERIFY2(sheet.size() == QSize(c.size.width, c.size.height), c.what.c_str());
            QVERIFY2(size.width == c.size.width && size.height == c.size.height, c.what.c_str());
            QVERIFY2(sheet.format() == QImage::Format_RGB16, c.what.c_str());
        }
    }

    // What the check adds to the decoder's own refusals: Qt reads these, and the sheets must not.
    void checkRefusesSheetsTheDecoderWouldTakeAsTheyCome() {
        for (const SheetCase& c : SheetCases()) {
            if (c.what != "last pixel byte missing" && c.what != "top-down rows") continue;
            // Shows first that Qt does read the bytes. Without that, the refusal below would say
            // nothing about what the check adds.
            QVERIFY2(!QImage::fromData(c.bytes.data(), static_cast<int>(c.bytes.size()), "BMP").isNull(),
                     c.what.c_str());
            SheetSize size;
            QVERIFY2(CheckBmpSheet(c.bytes, size) != BmpCheck::Ok, c.what.c_str());
        }
    }

    void truncatedOrAbsurdSheetStopsTheLoadWithTheImagesAsWithout_data() {
        QTest::addColumn<QString>("sheetName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("followUp");
        for (const SheetCase& c : SheetCases()) {
            // Two cases go in as the terrain sheet of the middle zoom and two as the unit sheet of
            // the largest. The second message of the load depends on which set failed.
            if (c.what == "last pixel byte missing" || c.what == "a full-size sheet of 1 KB") {
                QTest::newRow(c.what.c_str()) << QStringLiteral("qtnt-t2.bmp")
                                              << QByteArray(reinterpret_cast<const char*>(c.bytes.data()),
                                                            static_cast<qsizetype>(c.bytes.size()))
                                              << QStringLiteral("Terrain File Load Error.");
            }
            if (c.what == "100000 x 100000 in 1 KB" || c.what == "negative width") {
                QTest::newRow(c.what.c_str()) << QStringLiteral("zunits-u3.bmp")
                                              << QByteArray(reinterpret_cast<const char*>(c.bytes.data()),
                                                            static_cast<qsizetype>(c.bytes.size()))
                                              << QStringLiteral("Unit File Load Error.");
            }
        }
    }

    void truncatedOrAbsurdSheetStopsTheLoadWithTheImagesAsWithout() {
        QFETCH(QString, sheetName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, followUp);
        const std::filesystem::path folder = PathOf(dir_.path());
        QtSymbolBitmaps bitmaps;
        // The load first names the sheet it could not read, then the set that failed for it. The
        // whole list is compared, so a further message fails the test.
        const std::vector<std::string> expected = {
            "Cannot read the symbol sheet " + sheetName.toStdString() + ".", followUp.toStdString()};
        // One pass with images and one without. The casts give both entries the same pointer type,
        // which the braced list needs.
        for (SymbolBitmaps* sheets :
             {static_cast<SymbolBitmaps*>(&bitmaps), static_cast<SymbolBitmaps*>(nullptr)}) {
            // Written again on each pass, and before the bad sheet replaces one of its files, so
            // that one is the sole reason to stop.
            WriteTestSymbolSets(folder, "zunits");
            QFile out(dir_.filePath(sheetName));
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(bytes);
            out.close();
            InstallSymbolBitmaps(sheets);
            MessageLog log;
            ClearSymbolSets();
            SymbolSetDir = folder;
            NoteScenarioSymbolSets("qtnt", "zunits");
            QVERIFY(!LoadSymbolSets());
            QVERIFY(log.messages == expected);
            QVERIFY(!SymbolSetsLoaded);
        }
    }

    void firstBattleWritesTheTerrainMasksBesideTheSheets() {
        const std::filesystem::path folder = PathOf(dir_.path());
        WriteTestSymbolSets(folder, "zunits");
        for (int z = 0; z < 3; ++z) {
            const QString digit = QString::number(z + 1);
            // Replaces the plain test sheets with patterned ones under the same names, so that a
            // wrong mask pixel can be told by its place.
            QVERIFY(MakeSheet(TerrainWidth(z), TerrainHeight(z))
                        .save(dir_.filePath("qtnt-t" + digit + ".bmp"), "BMP"));
            QVERIFY(MakeSheet(UnitSide(z), UnitSide(z) + 1)
                        .save(dir_.filePath("zunits-u" + digit + ".bmp"), "BMP"));
        }
        QtSymbolBitmaps bitmaps;
        InstallSymbolBitmaps(&bitmaps);
        MessageLog log;
        SymbolSetDir = folder;
        NoteScenarioSymbolSets("qtnt", "zunits");

        QVERIFY(LoadSymbolSets());
        QVERIFY(log.messages.empty());
        for (int z = 0; z < 3; ++z) {
            const QString mask = dir_.filePath("qtnt-x" + QString::number(z + 1) + ".bmp");
            // The terrain mask is saved at 4 bits per pixel, though the sheets in memory have 16.
            QCOMPARE(BmpBitsPerPixel(mask), 4);
            // MakeSheet gives the same pixels for the same size, so the sheet is made again here
            // and not kept. A mask that cannot be read is a null image and fails on its size.
            const QString mismatch = MaskMismatch(MakeSheet(TerrainWidth(z), TerrainHeight(z)), QImage(mask));
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
            QCOMPARE(bitmaps.Sheet(SymbolSheetKind::Unit, z).depth(), 16);
            QCOMPARE(bitmaps.Sheet(SymbolSheetKind::Unit, z).size(), QSize(UnitSide(z), UnitSide(z) + 1));
            QCOMPARE(bitmaps.Mask(SymbolSheetKind::Unit, z).size(), QSize(UnitSide(z), UnitSide(z) + 1));
        }
        // Unit masks are held in memory, as checked above, and must not be written to the folder.
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("zunits-x*")}).size(), 0);
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(SymbolBitmapsTest)
#include "symbol_bitmaps_test.moc"
