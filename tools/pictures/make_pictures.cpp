// Builds the game's pictures from their SVG sources:
//   make_pictures <pictures folder> <ui folder> <sysbmps folder> <ui preview folder>
// The pictures folder's list (pictures.txt) names the splash and title pictures, drawn over black,
// given their grain and written as 24-bit BMP files into sysbmps/; its palette table (palette.txt)
// becomes the 16 x 16 palette bitmap zelpal.bmp. The ui folder's list (ui_pictures.txt) names the
// windows' texture, banners and button icons, which the windows take as SVG; they are rendered here
// to PNG only so that they can be looked at, and so that a source the renderer cannot draw fails
// the build instead of a window.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "tools/pictures/picture_sources.h"

namespace {

constexpr int kMaxGrain = 32;

int Fail(const QString& message) {
    std::fprintf(stderr, "make_pictures: %s\n", qPrintable(message));
    return 1;
}

bool IsPlainFileName(const QString& name, const QString& suffix) {
    return name.endsWith(suffix) && !name.contains(u'/') && !name.contains(u'\\') &&
           name.size() > suffix.size();
}

// The grain of a splash or title picture: the optional fifth field, 0 when absent.
bool GrainOf(const PictureEntry& entry, int* grain, QString* error) {
    *grain = 0;
    if (entry.extra.isEmpty()) return true;
    bool ok = false;
    *grain = entry.extra[0].toInt(&ok);
    if (!ok || *grain < 0 || *grain > kMaxGrain || entry.extra.size() > 1) {
        *error = QStringLiteral("pictures.txt:%1: the grain must be one number from 0 to %2")
                     .arg(entry.line)
                     .arg(kMaxGrain);
        return false;
    }
    return true;
}

int BuildGamePictures(const QDir& sources, const QDir& sysbmps) {
    QString error;
    const auto entries = ReadPictureList(sources.filePath(QStringLiteral("pictures.txt")), &error);
    if (!entries) return Fail(error);
    for (const PictureEntry& entry : *entries) {
        if (!IsPlainFileName(entry.name, QStringLiteral(".bmp"))) {
            return Fail(QStringLiteral("pictures.txt:%1: %2 is not a .bmp file name")
                            .arg(entry.line)
                            .arg(entry.name));
        }
        int grain = 0;
        if (!GrainOf(entry, &grain, &error)) return Fail(error);
        QImage picture =
            RenderSvg(sources.filePath(entry.source), entry.width, entry.height, Qt::black, &error);
        if (picture.isNull()) return Fail(error);
        AddGrain(picture, grain, SeedFromName(entry.name));
        if (!WriteBmp24(picture, sysbmps.filePath(entry.name))) {
            return Fail(QStringLiteral("%1 cannot be written").arg(sysbmps.filePath(entry.name)));
        }
    }
    const auto palette = ReadPaletteTable(sources.filePath(QStringLiteral("palette.txt")), &error);
    if (!palette) return Fail(error);
    if (!WriteBmp24(PaletteImage(*palette), sysbmps.filePath(QStringLiteral("zelpal.bmp")))) {
        return Fail(
            QStringLiteral("%1 cannot be written").arg(sysbmps.filePath(QStringLiteral("zelpal.bmp"))));
    }
    return 0;
}

int RenderWindowPictures(const QDir& sources, const QDir& previews) {
    QString error;
    const auto entries = ReadPictureList(sources.filePath(QStringLiteral("ui_pictures.txt")), &error);
    if (!entries) return Fail(error);
    for (const PictureEntry& entry : *entries) {
        const QImage picture =
            RenderSvg(sources.filePath(entry.source), entry.width, entry.height, Qt::transparent, &error);
        if (picture.isNull()) return Fail(error);
        const QString file = previews.filePath(entry.name + QStringLiteral(".png"));
        if (!picture.save(file, "PNG")) return Fail(QStringLiteral("%1 cannot be written").arg(file));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        return Fail(
            QStringLiteral("usage: make_pictures <pictures folder> <ui folder> <sysbmps folder> "
                           "<ui preview folder>"));
    }
    const QDir sysbmps(args[3]);
    const QDir previews(args[4]);
    if (!QDir().mkpath(sysbmps.path()) || !QDir().mkpath(previews.path())) {
        return Fail(QStringLiteral("the output folders cannot be made"));
    }
    if (const int failed = BuildGamePictures(QDir(args[1]), sysbmps)) return failed;
    return RenderWindowPictures(QDir(args[2]), previews);
}
