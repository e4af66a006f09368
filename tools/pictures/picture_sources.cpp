/*
 * Turns picture lists, palette tables and SVG files into checked images and writes images out as
 * bitmaps. The two table readers share one line reader and one way to fail: the first fault fills
 * *error and the whole table is given up. Rendering first scans the SVG for features outside a
 * fixed set, then draws it while a message handler gathers the warnings of Qt's SVG module, and
 * returns the image only if there were none. Grain is laid over an image in place from a seed,
 * which can be made from a name, and the bitmap writer builds the whole file in memory before it
 * touches the disk.
 */
#include "tools/pictures/picture_sources.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// Bounds the sizes read from a list; RenderSvg itself takes whatever size it is given.
constexpr int kMaxPictureSide = 2048;

// The meaningful lines of a list or table, with their line numbers.
struct TextLine {
    int number;
    QString text;
};

// Only a file that will not open gives nullopt. An empty file gives an empty vector, and each
// caller decides what that means. Here and in the callers, error is written without a test, so it
// must not be null.
std::optional<std::vector<TextLine>> ReadTextLines(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: cannot be opened").arg(path);
        return std::nullopt;
    }
    std::vector<TextLine> lines;
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        const QString text = in.readLine().trimmed();
        // Counted before the filter, so that messages match what an editor shows: after a comment
        // and a blank line, the first entry is number 3.
        ++number;
        if (!text.isEmpty() && !text.startsWith(u'#')) lines.push_back({number, text});
    }
    return lines;
}

QString Where(const QString& path, int line) {
    return QStringLiteral("%1:%2: ").arg(QFileInfo(path).fileName()).arg(line);
}

// Writes *value even when it refuses the field, so callers must go by the result: "1" and "2048"
// pass, "0", "2049" and "12.5" do not.
bool ParseSide(const QString& field, int* value) {
    bool ok = false;
    *value = field.toInt(&ok);
    return ok && *value >= 1 && *value <= kMaxPictureSide;
}

// A source must stay inside the list's folder: no absolute path, no step up.
bool IsInsideFolder(const QString& source) {
    // The backslash is refused because the split below knows only '/': "a\..\b" would pass as a
    // single harmless-looking part.
    if (QDir::isAbsolutePath(source) || source.contains(u'\\')) return false;
    const QStringList parts = source.split(u'/');
    // The split keeps empty parts, so "a//b.svg", "a/" and an empty source are refused along with
    // "../b.svg".
    return std::none_of(parts.begin(), parts.end(),
                        [](const QString& part) { return part.isEmpty() || part == QLatin1String(".."); });
}

// Keeps what the SVG renderer says it could not draw while one file is read and drawn.
class SvgComplaints {
  public:
    // Qt has one message handler for the whole process, and it is a plain function, so the object
    // is reached through current_. For that reason only one such object may live at a time.
    SvgComplaints() {
        current_ = this;
        previous_ = qInstallMessageHandler(&SvgComplaints::Handle);
    }
    ~SvgComplaints() {
        // The old handler goes back before current_ is cleared, so Handle is not left installed
        // without an object to serve.
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    SvgComplaints(const SvgComplaints&) = delete;
    SvgComplaints& operator=(const SvgComplaints&) = delete;

    const QStringList& Messages() const { return messages_; }

  private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // The category may be null, hence the first test. Matching the start also takes in
        // categories below it, such as qt.svg.draw.
        const bool fromSvg = context.category && QByteArray(context.category).startsWith("qt.svg");
        // Warnings and worse from the SVG module are kept and go no further; its debug and info
        // messages are passed on like those of other modules.
        if (current_ && fromSvg && type != QtDebugMsg && type != QtInfoMsg) {
            current_->messages_.append(message);
            return;
        }
        if (current_ && current_->previous_) current_->previous_(type, context, message);
    }

    static inline SvgComplaints* current_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    QStringList messages_;
};

// The first element or attribute of an SVG that the renderer would pass over without a word (filters,
// clipping, masks, patterns, embedded images) or draw differently from machine to machine (text, whose
// look hangs on the fonts installed); empty when there is none.
QString UnsupportedSvgFeature(const QByteArray& xml) {
    // A list of what is allowed: an element not named here is refused, even a harmless one such as
    // metadata. Names are compared without their namespace prefix, and case counts.
    static const QSet<QString> kElements = {
        QStringLiteral("svg"),           QStringLiteral("g"),        QStringLiteral("defs"),
        QStringLiteral("title"),         QStringLiteral("desc"),     QStringLiteral("path"),
        QStringLiteral("rect"),          QStringLiteral("circle"),   QStringLiteral("ellipse"),
        QStringLiteral("line"),          QStringLiteral("polyline"), QStringLiteral("polygon"),
        QStringLiteral("use"),           QStringLiteral("stop"),     QStringLiteral("linearGradient"),
        QStringLiteral("radialGradient")};
    static const QStringList kAttributes = {QStringLiteral("filter"),     QStringLiteral("clip-path"),
                                            QStringLiteral("mask"),       QStringLiteral("marker-start"),
                                            QStringLiteral("marker-mid"), QStringLiteral("marker-end")};
    QXmlStreamReader reader(xml);
    // Broken XML also ends this loop and gives an empty result; judging whether the file is
    // readable is left to the renderer's load.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const QString element = reader.name().toString();
        if (!kElements.contains(element)) return QStringLiteral("the element <%1>").arg(element);
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            const QString name = attribute.name().toString();
            const QString value = attribute.value().toString();
            for (const QString& refused : kAttributes) {
                // Catches both spellings: filter="url(#f)" by its name, and
                // style="fill:red;filter:url(#f)" by the text "filter:" inside the value.
                if (name == refused || (name == QLatin1String("style") && value.contains(refused + u':'))) {
                    return QStringLiteral("the attribute %1 of <%2>").arg(refused, element);
                }
            }
        }
    }
    return {};
}

// Puts the lowest byte first: 2835 is 0x0B13, so with size 4 it becomes 13 0B 00 00. The array
// must already reach to offset + size.
void PutLittleEndian(QByteArray& bytes, int offset, quint32 value, int size) {
    for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::optional<std::vector<PictureEntry>> ReadPictureList(const QString& path, QString* error) {
    const auto lines = ReadTextLines(path, error);
    if (!lines) return std::nullopt;
    std::vector<PictureEntry> entries;
    QSet<QString> names;
    for (const TextLine& line : *lines) {
        // Runs of spaces count as one separator, so neither a name nor a source can hold a space.
        // A tab does not separate fields.
        const QStringList fields = line.text.split(QChar(u' '), Qt::SkipEmptyParts);
        PictureEntry entry;
        entry.line = line.number;
        if (fields.size() < 4) {
            *error = Where(path, line.number) +
                     QStringLiteral("a name, a source, a width and a height are needed");
            return std::nullopt;
        }
        entry.name = fields[0];
        entry.source = fields[1];
        if (!ParseSide(fields[2], &entry.width) || !ParseSide(fields[3], &entry.height)) {
            *error = Where(path, line.number) +
                     QStringLiteral("the size must be whole numbers from 1 to %1").arg(kMaxPictureSide);
            return std::nullopt;
        }
        if (!IsInsideFolder(entry.source)) {
            *error = Where(path, line.number) + QStringLiteral("the source must lie in the list's folder");
            return std::nullopt;
        }
        // Only names must differ, and case counts; two entries may share one source.
        if (names.contains(entry.name)) {
            *error = Where(path, line.number) + QStringLiteral("%1 is named twice").arg(entry.name);
            return std::nullopt;
        }
        names.insert(entry.name);
        entry.extra = fields.mid(4);
        entries.push_back(entry);
    }
    if (entries.empty()) {
        *error = QStringLiteral("%1: names no picture").arg(path);
        return std::nullopt;
    }
    return entries;
}

std::optional<Palette> ReadPaletteTable(const QString& path, QString* error) {
    const auto lines = ReadTextLines(path, error);
    if (!lines) return std::nullopt;
    Palette palette{};
    std::array<bool, 256> seen{};
    for (const TextLine& line : *lines) {
        const QStringList fields = line.text.split(QChar(u' '), Qt::SkipEmptyParts);
        bool ok = false;
        // fields[0] is there because ReadTextLines drops lines that are blank after trimming.
        const int index = fields[0].toInt(&ok);
        if (!ok || index < 0 || index > 255) {
            *error = Where(path, line.number) + QStringLiteral("the index must be a number from 0 to 255");
            return std::nullopt;
        }
        const QString colour = fields.size() > 1 ? fields[1] : QString();
        // isValidColorName also accepts words such as "red" and shorter hex forms, so length and
        // '#' are tested too. A missing colour is an empty string and fails on its length.
        const bool hex = colour.size() == 7 && colour.startsWith(u'#') && QColor::isValidColorName(colour);
        if (!hex) {
            *error = Where(path, line.number) + QStringLiteral("the colour must be written #rrggbb");
            return std::nullopt;
        }
        if (seen[index]) {
            *error = Where(path, line.number) + QStringLiteral("index %1 is given twice").arg(index);
            return std::nullopt;
        }
        seen[index] = true;
        palette[index] = QColor::fromString(colour).rgb();
    }
    // Finds the lowest index without a colour. Range and duplicates were checked above, so none
    // missing means all 256 are set.
    const auto missing = std::find(seen.begin(), seen.end(), false);
    if (missing != seen.end()) {
        *error = QStringLiteral("%1: index %2 has no colour").arg(path).arg(missing - seen.begin());
        return std::nullopt;
    }
    // Compared by channel because rgb() sets the alpha to 255: black is stored as 0xFF000000, not
    // 0.
    if (qRed(palette[0]) != 0 || qGreen(palette[0]) != 0 || qBlue(palette[0]) != 0) {
        *error = QStringLiteral("%1: index 0, the map's background, must be black").arg(path);
        return std::nullopt;
    }
    return palette;
}

QImage PaletteImage(const Palette& palette) {
    QImage image(16, 16, QImage::Format_RGB32);
    // Index 37, for example, lands at column 5 of row 2.
    for (int n = 0; n < 256; ++n) image.setPixel(n % 16, n / 16, palette[n]);
    return image;
}

QImage RenderSvg(const QString& path, int width, int height, QColor background, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot be opened").arg(path);
        return {};
    }
    const QByteArray xml = file.readAll();
    if (const QString feature = UnsupportedSvgFeature(xml); !feature.isEmpty()) {
        *error = QStringLiteral("%1: %2 would not be drawn as written (use paths and gradients)")
                     .arg(path, feature);
        return {};
    }
    // Must stand before the load, which can complain as well as the drawing.
    SvgComplaints complaints;
    QSvgRenderer renderer;
    if (!renderer.load(xml) || !renderer.isValid()) {
        *error = QStringLiteral("%1: not a readable SVG picture").arg(path);
        return {};
    }
    const QRectF box = renderer.viewBoxF();
    // Compared after rounding, so a box 64.4 wide passes for 64; the message shows the unrounded
    // size.
    if (qRound(box.width()) != width || qRound(box.height()) != height) {
        *error = QStringLiteral("%1: its view box is %2 x %3, the picture is %4 x %5")
                     .arg(path)
                     .arg(box.width())
                     .arg(box.height())
                     .arg(width)
                     .arg(height);
        return {};
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled even when the background is
    // transparent.
    image.fill(background);
    {
        // The inner block ends the painter before the image is handed back.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    if (!complaints.Messages().isEmpty()) {
        *error = QStringLiteral("%1: the renderer cannot draw all of it: %2")
                     .arg(path, complaints.Messages().join(QStringLiteral("; ")));
        return {};
    }
    return image;
}

// With an amount of 0 or less the image keeps even its format; otherwise it becomes RGB32 and
// loses its transparency.
void AddGrain(QImage& image, int amount, quint32 seed) {
    if (amount <= 0) return;
    image = image.convertToFormat(QImage::Format_RGB32);
    // For amount 3 the span is 7, the remainder runs from 0 to 6, and delta from -3 to 3.
    const int span = 2 * amount + 1;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // An integer hash of the pixel's place and the seed: no generator state to carry.
            quint32 h = static_cast<quint32>(x) * 374761393u + static_cast<quint32>(y) * 668265263u +
                        seed * 2246822519u;
            h = (h ^ (h >> 13)) * 1274126177u;
            h ^= h >> 16;
            const int delta = static_cast<int>(h % static_cast<quint32>(span)) - amount;
            const QRgb p = row[x];
            row[x] = qRgb(std::clamp(qRed(p) + delta, 0, 255), std::clamp(qGreen(p) + delta, 0, 255),
                          std::clamp(qBlue(p) + delta, 0, 255));
        }
    }
}

quint32 SeedFromName(const QString& name) {
    quint32 hash = 2166136261u;
    for (const char byte : name.toUtf8()) {
        // The cast matters for bytes above 127: a signed char would be widened with ones and
        // change the upper bits of the hash.
        hash ^= static_cast<quint8>(byte);
        hash *= 16777619u;
    }
    return hash;
}

bool WriteBmp24(const QImage& image, const QString& path) {
    if (image.isNull()) return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16, a width
    // of 4 takes exactly 12.
    const int rowBytes = (rgb.width() * 3 + 3) & ~3;
    const int pixelBytes = rowBytes * rgb.height();
    // The zero fill supplies the row padding and the header fields not set below.
    QByteArray bytes(54 + pixelBytes, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(bytes, 2, static_cast<quint32>(bytes.size()), 4);
    PutLittleEndian(bytes, 10, 54, 4);  // where the pixels begin
    PutLittleEndian(bytes, 14, 40, 4);  // the plain Windows header
    PutLittleEndian(bytes, 18, static_cast<quint32>(rgb.width()), 4);
    // A positive height means that rows are stored bottom up, which is why the loop below reads
    // from the last row.
    PutLittleEndian(bytes, 22, static_cast<quint32>(rgb.height()), 4);
    PutLittleEndian(bytes, 26, 1, 2);
    PutLittleEndian(bytes, 28, 24, 2);
    PutLittleEndian(bytes, 34, static_cast<quint32>(pixelBytes), 4);
    PutLittleEndian(bytes, 38, 2835, 4);  // 72 dots per inch
    PutLittleEndian(bytes, 42, 2835, 4);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(rgb.height() - 1 - y));
        char* out = bytes.data() + 54 + y * rowBytes;
        for (int x = 0; x < rgb.width(); ++x) {
            out[3 * x] = static_cast<char>(qBlue(row[x]));
            out[3 * x + 1] = static_cast<char>(qGreen(row[x]));
            out[3 * x + 2] = static_cast<char>(qRed(row[x]));
        }
    }
    // QSaveFile writes beside the target and replaces it only on commit, so a failed write leaves
    // an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
