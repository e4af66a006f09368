// Draws a picture of each scenario's whole map for a person to look at, not for the game:
//   preview_scenarios <output folder> <scenario file>...
// writes <output folder>/<scenario>.png: every hex in a colour of its ground shaded by elevation,
// fords, timber and trails over it, the camps, herds and units, the labels, and the fixed hexes the
// rules rely on ringed. The map is drawn as the game lays it out: row 0 (the east) at the top,
// column 0 (the north) at the left.

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "files/file_bytes.h"
#include "files/scenario_file.h"
#include "model/fixed_numbers.h"
#include "model/units.h"

namespace {

namespace fs = std::filesystem;

constexpr double kRadius = 9.0;  // pixels from a hex's centre to a corner
// The hexes stand on a corner, so they are sqrt(3) * 9, about 15.6 pixels, wide.
const double kHexWidth = std::sqrt(3.0) * kRadius;
// Rows of such hexes interlock: their centres lie 13.5 pixels apart although a hex is 18 high.
constexpr double kRowPitch = 1.5 * kRadius;
constexpr int kMargin = 10;
constexpr int kLegendHeight = 44;

// The ground's colour by terrain name; the shading for elevation comes on top.
QColor GroundColour(const char* name) {
    // Static, so the table is built on the first call and not again for each hex.
    static const std::map<std::string, QColor> kColours = {
        {"Valley", QColor(196, 206, 128)}, {"Bottomland", QColor(170, 190, 118)},
        {"River", QColor(70, 120, 196)},   {"Bench", QColor(214, 196, 140)},
        {"Slope", QColor(200, 178, 120)},  {"Coulee", QColor(186, 168, 104)},
        {"Ravine", QColor(150, 112, 76)},  {"Ridge", QColor(184, 150, 98)},
        {"Bluff", QColor(160, 104, 72)},   {"Hilltop", QColor(150, 118, 78)},
        {"Map edge", QColor(90, 90, 90)},
    };
    const auto it = kColours.find(name);
    // A ground name missing from the table shows up in glaring magenta instead of passing for real
    // terrain.
    return it == kColours.end() ? QColor(255, 0, 255) : it->second;
}

QColor Shaded(QColor colour, int32_t elevation) {
    // Higher ground darker, so the ridges stand out from the river bottom.
    const int factor = 100 + 14 * std::clamp(elevation - 1, 0, 3);
    // Factor 100 leaves the colour as it is, and that is what elevation 1 gives; elevation 3 gives
    // 128, and 4 or more stays at 142.
    return colour.darker(factor);
}

// Odd rows are shifted half a hex to the right. On a map 86 wide, hex 87 is row 1, column 1: x is
// 10 + 15.59 * 2, about 41.2, and y is 10 + 9 + 13.5 = 32.5.
QPointF Centre(int32_t hex, int32_t width) {
    const int32_t row = hex / width;
    const int32_t col = hex % width;
    return {kMargin + kHexWidth * (col + 0.5 + ((row & 1) != 0 ? 0.5 : 0.0)),
            kMargin + kRadius + kRowPitch * row};
}

QPolygonF HexShape(QPointF c, double radius) {
    QPolygonF shape;
    for (int i = 0; i < 6; ++i) {
        // Starting at -90 degrees puts the first corner at the top, as y grows downwards in the
        // image, and leaves upright sides to the left and right.
        const double angle = (60.0 * i - 90.0) * 3.14159265358979 / 180.0;
        shape << QPointF(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
    }
    return shape;
}

// A symbol is used directly as an index into the file's terrain types. One outside the table gives
// an empty name, which matches none of the overlays in DrawHexes.
const char* LayerName(const ScenarioContents& s, int32_t symbol) {
    if (symbol < 0 || symbol >= s.terrainTypeCount) return "";
    return s.terrainTypes[symbol].name;
}

void DrawHexes(QPainter& p, const ScenarioContents& s) {
    for (int32_t hex = 0; hex < static_cast<int32_t>(s.hexes.size()); ++hex) {
        const HexRecord& h = s.hexes[hex];
        const QPointF c = Centre(hex, s.mapWidth);
        const char* ground = LayerName(s, h.layers[0]);
        // A hex without ground has no record to read a height from, so it is drawn unshaded as
        // elevation 1.
        const int32_t elevation = h.layers[0] == NoHex ? 1 : s.terrainTypes[h.layers[0]].height;
        p.setPen(Qt::NoPen);
        p.setBrush(Shaded(GroundColour(ground), elevation));
        // Slightly larger than the hex, so that neighbours overlap; with antialiasing, exact edges
        // would let the background show through as thin seams.
        p.drawPolygon(HexShape(c, kRadius + 0.6));
        // Goes up the layers in order, so where a hex has several overlays the higher one is
        // painted on top.
        for (int32_t layer = 1; layer < kLayerCount; ++layer) {
            const std::string over = LayerName(s, h.layers[layer]);
            if (over == "Ford") {
                p.setBrush(QColor(150, 196, 236));
                p.drawPolygon(HexShape(c, kRadius * 0.7));
            } else if (over == "Timber") {
                p.setBrush(QColor(52, 102, 46));
                p.drawEllipse(c + QPointF(-2.5, -1.5), 3.2, 3.2);
                p.drawEllipse(c + QPointF(2.5, 1.5), 3.2, 3.2);
            } else if (over == "Trail") {
                p.setBrush(QColor(120, 80, 40));
                p.drawEllipse(c, 1.8, 1.8);
            } else if (over == "Sagebrush") {
                p.setBrush(QColor(150, 166, 130));
                p.drawEllipse(c + QPointF(-3, 2), 1.2, 1.2);
                p.drawEllipse(c + QPointF(2, -2), 1.2, 1.2);
            }
        }
    }
}

// Units are drawn after the camps and herds, so a band standing in its camp stays visible as a
// small dot on the lodge.
void DrawFeaturesAndUnits(QPainter& p, const ScenarioContents& s) {
    for (int32_t f = 1; f <= s.featureCount; ++f) {
        const FeatureRecord& r = s.features[f];
        // The preview draws a file without running the scenario checks on it, so a hex number may
        // lie off the map and must be tested before it is placed.
        if (r.hex < 0 || r.hex >= static_cast<int32_t>(s.hexes.size())) continue;
        const QPointF c = Centre(r.hex, s.mapWidth);
        p.setPen(QPen(QColor(60, 30, 20), 1));
        if (r.kind == kFeatureCamp) {
            // A lodge: a pale cone.
            p.setBrush(QColor(244, 232, 208));
            p.drawPolygon(QPolygonF({c + QPointF(0, -6), c + QPointF(5, 5), c + QPointF(-5, 5)}));
        } else {
            p.setBrush(QColor(128, 72, 40));
            p.drawEllipse(c, 5.5, 3.5);
        }
    }
    QFont letters("Sans", 6, QFont::Bold);
    p.setFont(letters);
    for (int32_t u = 1; u <= s.unitCount; ++u) {
        const UnitRecord& r = s.units[u];
        if (r.hex < 0 || r.hex >= static_cast<int32_t>(s.hexes.size())) continue;
        const QPointF c = Centre(r.hex, s.mapWidth);
        if (r.side == kSideWarriors) {
            p.setPen(Qt::NoPen);
            p.setBrush(r.isLeader != 0 ? QColor(200, 20, 20) : QColor(230, 120, 30));
            p.drawEllipse(c + QPointF(0, 1.5), 2.2, 2.2);
            // Warriors are finished with their dot; the box and the letter below are for the other
            // side.
            continue;
        }
        const QRectF box(c.x() - 6, c.y() - 5, 12, 10);
        // The leader's edge is both gold and twice as wide, so it can still be told apart at this
        // small size.
        p.setPen(QPen(r.isLeader != 0 ? QColor(250, 210, 40) : QColor(20, 20, 50), r.isLeader != 0 ? 2 : 1));
        p.setBrush(r.group == kGroupSecondCavalry ? QColor(40, 110, 60) : QColor(40, 60, 150));
        p.drawRect(box);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, QString(QChar(r.name[0])));
    }
}

// These numbers come from the rules and not from the file, so a smaller map may not contain them;
// such rings are skipped. Where a hex is in more than one list, the ring drawn last covers the
// others.
void DrawFixedHexes(QPainter& p, const ScenarioContents& s) {
    p.setBrush(Qt::NoBrush);
    const auto ring = [&](int32_t hex, QColor colour) {
        if (hex < 0 || hex >= static_cast<int32_t>(s.hexes.size())) return;
        p.setPen(QPen(colour, 2));
        // One pixel inside the hex, so that rings on neighbouring hexes do not run into each
        // other.
        p.drawPolygon(HexShape(Centre(hex, s.mapWidth), kRadius - 1));
    };
    for (const int32_t hex : kEscapeHexes) ring(hex, QColor(220, 0, 200));
    for (const int32_t hex : kUnit2CampHexes) ring(hex, QColor(255, 255, 255));
    ring(kNorthHighGroundHex, QColor(255, 40, 40));
    ring(kSouthHighGroundHex, QColor(255, 40, 40));
}

void DrawLabels(QPainter& p, const ScenarioContents& s) {
    for (int32_t l = 1; l <= s.labelCount; ++l) {
        const MapLabelRecord& r = s.labels[l];
        if (r.hex < 0 || r.hex >= static_cast<int32_t>(s.hexes.size())) continue;
        QFont font(QString::fromLatin1(r.fontName), 8);
        font.setBold((r.style & kLabelBold) != 0);
        font.setItalic((r.style & kLabelItalic) != 0);
        p.setFont(font);
        // Red is in the low byte, the order ParseColour packs: 0x302010 unpacks to 16, 32 and 48.
        const QColor colour(static_cast<int>(r.color & 0xFF), static_cast<int>((r.color >> 8) & 0xFF),
                            static_cast<int>((r.color >> 16) & 0xFF));
        // A text may fill all 25 bytes and leave no terminator within them, so the length is
        // bounded instead of trusting a plain string read.
        const QString text = QString::fromLatin1(r.text, static_cast<int>(strnlen(r.text, 25)));
        // Placed as the map view places it at the largest zoom, around the hex's square.
        const QPointF c = Centre(r.hex, s.mapWidth);
        const double side = kHexWidth;
        // x and y are the top left corner of a square one hex width across, centred on the hex.
        const double x = c.x() - side / 2;
        const double y = c.y() - side / 2;
        const double w = p.fontMetrics().horizontalAdvance(text);
        const double h = p.fontMetrics().ascent();
        QPointF at;
        // The point is the left end of the text's baseline. Text under the square therefore needs
        // the ascent added, while text above it can rest on y. Placements 1 and 2 centre it below
        // and above, 3 and 4 put it lower and upper right, 5 and 6 upper and lower left, 7 and 8
        // level with the hex at left and right.
        switch (r.placement[2]) {
            case 1:
                at = {c.x() - w / 2, y + side + h};
                break;
            case 2:
                at = {c.x() - w / 2, y};
                break;
            case 3:
                at = {x + side, y + side + h};
                break;
            case 4:
                at = {x + side, y};
                break;
            case 5:
                at = {x - w, y};
                break;
            case 6:
                at = {x - w, y + side + h};
                break;
            case 7:
                at = {x - w, c.y() + h / 2};
                break;
            case 8:
                at = {x + side, c.y() + h / 2};
                break;
            default:
                // Leaves this label undrawn and goes on to the next one; it does not merely leave
                // the switch.
                continue;
        }
        // A pale halo keeps the text readable over any ground.
        QPainterPath path;
        // The text becomes an outline path so that it can be stroked for the halo and then filled.
        path.addText(at, font, text);
        p.setPen(QPen(QColor(255, 255, 240, 200), 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        // The fill comes second and without a pen; in the other order the three-pixel stroke would
        // cover the edges of the letters.
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
    }
}

// top is the height of the map part; the two baselines at 14 and 30 pixels below it fit into the
// 44 kept for the legend.
void DrawLegend(QPainter& p, const ScenarioContents& s, int top) {
    p.setPen(Qt::black);
    p.setFont(QFont("Sans", 8));
    const QString line1 = QString::fromStdString(s.title + "   (stamp " + std::to_string(s.stamp) + ", " +
                                                 std::to_string(s.unitCount) + " units)");
    p.drawText(kMargin, top + 14, line1);
    p.drawText(
        kMargin, top + 30,
        "Row 0 (top) is the east, column 0 (left) the north. Lodges: the bands' camps; brown ovals: herds; "
        "squares: cavalry (gold edge: a leader). Rings: red the high ground, magenta the way out, white unit "
        "2's camp places.");
}

// Draws from its own parsed copy, without loading it into the game's tables. The order of the
// drawing calls is the order of the layers: each may paint over the ones before.
bool Preview(const fs::path& file, const fs::path& outDir) {
    std::vector<uint8_t> bytes;
    auto s = std::make_unique<ScenarioContents>();
    std::string error;
    // Parsing is tried only if the bytes could be read, so after a failed read the message ends
    // with an empty error text.
    if (!ReadFileBytes(file, bytes) || !ParseScenario(bytes, *s, error)) {
        std::fprintf(stderr, "preview_scenarios: %s cannot be read %s\n", file.string().c_str(),
                     error.c_str());
        return false;
    }
    // The extra half hex makes room for the shifted odd rows: 86 columns give 20 + 15.59 * 86.5,
    // cut to 1368 pixels.
    const int width = static_cast<int>(2 * kMargin + kHexWidth * (s->mapWidth + 0.5));
    // 58 rows give 20 + 783 + 9 = 812 pixels, before the legend is added.
    const int mapHeight = static_cast<int>(2 * kMargin + kRowPitch * s->mapHeight + kRadius);
    QImage image(width, mapHeight + kLegendHeight, QImage::Format_RGB32);
    image.fill(QColor(250, 248, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawHexes(p, *s);
    DrawFeaturesAndUnits(p, *s);
    DrawFixedHexes(p, *s);
    DrawLabels(p, *s);
    DrawLegend(p, *s, mapHeight);
    // Painting has to be finished before the image is saved.
    p.end();
    // The picture is named after the file without its extension, so two inputs that differ only in
    // folder or extension write the same picture and the later one remains.
    const fs::path out = outDir / (file.stem().string() + ".png");
    if (!image.save(QString::fromStdString(out.string()))) {
        std::fprintf(stderr, "preview_scenarios: cannot write %s\n", out.string().c_str());
        return false;
    }
    std::printf("%s\n", out.string().c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before text can be drawn. It also takes its own options out
    // of argc and argv, so the arguments are counted afterwards.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: preview_scenarios <output folder> <scenario file>...\n");
        return 2;
    }
    const fs::path outDir = argv[1];
    std::error_code ec;
    // With the error code this does not throw when the folder cannot be made; the failure shows
    // when Preview tries to save.
    fs::create_directories(outDir, ec);
    bool ok = true;
    // Preview runs for each file even after one has failed, as &= does not stop early the way &&
    // would; a single failure still makes the exit status 1.
    for (int i = 2; i < argc; ++i) ok &= Preview(argv[i], outDir);
    return ok ? 0 : 1;
}
