// Builds the terrain symbol set "qtnt" and the unit symbol set "qtnu" with their sheets at the three
// zoom levels, from the SVG art and the table in data/symbols:
//
//   make_symbols <art folder> <scenario folder>
//
// writes qtnt.set, qtnt-t1.bmp .. qtnt-t3.bmp, qtnu.set and qtnu-u1.bmp .. qtnu-u3.bmp. Symbol numbers
// without art get a blank (transparent) symbol, so both sets hold every number the game may ask for.

#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "files/safe_write.h"
#include "files/symbol_set_file.h"
#include "files/symbol_sets.h"
#include "symbol_art.h"
#include "symbol_render.h"
#include "symbol_sheet.h"

namespace {

constexpr char kUnitSetFileName[] = "qtnu";
// The numbers the rules and the map may draw: terrain types and fixed symbols up to 128, unit
// counters, emblems and portraits up to 117.
constexpr int kTerrainSymbolsHeld = 129;
constexpr int kUnitSymbolsHeld = 118;
// Sheet rows hold about a dozen symbols of the largest zoom level.
constexpr int kSymbolsPerRow = 12;

// A symbol number's drawing: the table entry and whether it is the mirrored, west-facing twin.
struct Drawing {
    const ArtEntry* entry = nullptr;
    bool west = false;
};

int Fail(const QString& why) {
    std::fprintf(stderr, "make_symbols: %s\n", why.toLocal8Bit().constData());
    return 1;
}

bool ReadTable(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

std::vector<Drawing> DrawingsOf(const std::vector<ArtEntry>& entries, SymbolSetKind set, int held) {
    int count = held;
    for (const ArtEntry& e : entries) {
        if (e.set == set) count = std::max(count, e.number + (e.kind == ArtKind::Counter ? 2 : 1));
    }
    std::vector<Drawing> drawings(static_cast<size_t>(count));
    for (const ArtEntry& e : entries) {
        if (e.set != set) continue;
        drawings[static_cast<size_t>(e.number)] = {&e, false};
        if (e.kind == ArtKind::Counter) drawings[static_cast<size_t>(e.number) + 1] = {&e, true};
    }
    return drawings;
}

void SetName(SymbolRecord& r, const QString& name) {
    const QByteArray bytes = name.toLatin1().left(static_cast<int>(kSymbolNameRoom) - 1);
    std::memset(r.name, 0, sizeof r.name);
    std::memcpy(r.name, bytes.constData(), static_cast<size_t>(bytes.size()));
}

void SetRect(SymbolRecord& r, int zoom, const QRect& rect) {
    r.left[zoom] = rect.left();
    r.top[zoom] = rect.top();
    r.right[zoom] = rect.right();
    r.bottom[zoom] = rect.bottom();
}

// A set's records, numbered as the game numbers them, and its sheet at each zoom level.
struct BuiltSet {
    std::vector<SymbolRecord> records;
    std::array<QImage, kSymbolZoomLevels> sheets;
};

class SetBuilder {
public:
    SetBuilder(QString artDir, SymbolSetKind set) : artDir_(std::move(artDir)), set_(set) {}

    // False with a message naming the symbol that could not be drawn.
    bool Build(const std::vector<ArtEntry>& entries, BuiltSet& out, QString& error) const {
        const int held = set_ == SymbolSetKind::Terrain ? kTerrainSymbolsHeld : kUnitSymbolsHeld;
        const std::vector<Drawing> drawings = DrawingsOf(entries, set_, held);
        out.records.assign(drawings.size(), SymbolRecord{});
        for (size_t n = 0; n < drawings.size(); ++n) Name(drawings[n], out.records[n]);
        for (int zoom = 0; zoom < kSymbolZoomLevels; ++zoom) {
            const ArtKind widest = set_ == SymbolSetKind::Terrain ? ArtKind::Ground : ArtKind::Picture;
            SheetBuilder sheet(kSymbolsPerRow * (ArtPixelSize(widest, zoom).width() + 2));
            QRect blank;  // every unused number shares one blank symbol
            for (size_t n = 0; n < drawings.size(); ++n) {
                const Drawing& d = drawings[n];
                if (d.entry == nullptr) {
                    if (blank.isNull()) blank = sheet.Add(BlankSymbol(BlankSize(zoom)));
                    SetRect(out.records[n], zoom, blank);
                    continue;
                }
                QImage picture;
                if (!Render(*d.entry, zoom, d.west, picture, error)) {
                    error = QStringLiteral("symbol %1 (%2, line %3) at zoom level %4: ")
                                .arg(n)
                                .arg(d.entry->name)
                                .arg(d.entry->line)
                                .arg(zoom) +
                            error;
                    return false;
                }
                SetRect(out.records[n], zoom, sheet.Add(picture));
            }
            out.sheets[static_cast<size_t>(zoom)] = sheet.Build();
        }
        return true;
    }

private:
    static void Name(const Drawing& d, SymbolRecord& r) {
        if (d.entry == nullptr) {
            SetName(r, QStringLiteral("unused"));
        } else if (d.entry->kind == ArtKind::Counter) {
            SetName(r, d.entry->name + (d.west ? QStringLiteral(" west") : QStringLiteral(" east")));
        } else {
            SetName(r, d.entry->name);
        }
        r.masked = d.entry == nullptr || d.entry->kind != ArtKind::Picture ? 1 : 0;
    }

    QSize BlankSize(int zoom) const {
        return ArtPixelSize(set_ == SymbolSetKind::Terrain ? ArtKind::Ground : ArtKind::Counter, zoom);
    }

    bool Render(const ArtEntry& e, int zoom, bool west, QImage& picture, QString& error) const {
        ArtParams params = e.params;
        const ArtParams builtIn = BuiltInValues(e.kind, zoom, west);
        for (auto it = builtIn.begin(); it != builtIn.end(); ++it) params.insert(it.key(), it.value());
        QString svg;
        if (!FillSvgTemplate(artDir_, e.source, params, zoom, svg, error)) return false;
        return RenderSymbol(svg.toUtf8(), e.kind, zoom, picture, error);
    }

    QString artDir_;
    SymbolSetKind set_;
};

// The ".set" file (the records in the section the set's reader reads) and the three sheets.
bool WriteSet(const std::filesystem::path& dir, const std::string& setName, const BuiltSet& set,
              SymbolSetSection section, QString& error) {
    SymbolSetSections sections;
    (section == SymbolSetSection::Terrain ? sections.terrain : sections.units) = set.records;
    const std::filesystem::path setFile = dir / (setName + ".set");
    if (!WriteFileSafely(setFile, WriteSymbolSet(sections))) {
        error = QStringLiteral("cannot write ") + QString::fromStdString(setFile.string());
        return false;
    }
    const char* letter = section == SymbolSetSection::Terrain ? "-t" : "-u";
    for (int zoom = 0; zoom < kSymbolZoomLevels; ++zoom) {
        const std::filesystem::path sheet = dir / (setName + letter + std::to_string(zoom + 1) + ".bmp");
        if (!set.sheets[static_cast<size_t>(zoom)].save(QString::fromStdString(sheet.string()), "BMP")) {
            error = QStringLiteral("cannot write ") + QString::fromStdString(sheet.string());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) return Fail(QStringLiteral("usage: make_symbols <art folder> <scenario folder>"));
    const QString artDir = QString::fromLocal8Bit(argv[1]);
    const std::filesystem::path outDir = argv[2];

    const QString tablePath = artDir + QStringLiteral("/symbol_art.txt");
    QString text;
    if (!ReadTable(tablePath, text)) return Fail(QStringLiteral("cannot read ") + tablePath);
    std::vector<ArtEntry> entries;
    QString error;
    if (!ParseArtTable(text, entries, error)) return Fail(QStringLiteral("symbol_art.txt ") + error);

    // Everything is drawn before anything is written, so a fault in the art leaves the old files.
    BuiltSet terrain;
    if (!SetBuilder(artDir, SymbolSetKind::Terrain).Build(entries, terrain, error)) {
        return Fail(QStringLiteral("terrain ") + error);
    }
    BuiltSet units;
    if (!SetBuilder(artDir, SymbolSetKind::Unit).Build(entries, units, error)) {
        return Fail(QStringLiteral("unit ") + error);
    }
    if (!WriteSet(outDir, kTerrainSetFileName, terrain, SymbolSetSection::Terrain, error) ||
        !WriteSet(outDir, kUnitSetFileName, units, SymbolSetSection::Unit, error)) {
        return Fail(error);
    }
    return 0;
}
