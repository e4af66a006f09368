#pragma once
// The readable sources of the game's pictures and how they become images: the lists that name each
// picture with its SVG source and size, the 256-colour palette table, and the rendering of one SVG
// at its exact size. Used by the picture tool and by the tests of what it builds.

#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// One line of a picture list: "name source width height [more...]".
struct PictureEntry {
    QString name;    // the output's name: a file name in sysbmps/, or a control's name in the windows
    QString source;  // the SVG file, relative to the list's folder
    int width = 0;
    int height = 0;
    QStringList extra;  // the fields after the size (the finish of a picture, the use of a window's one)
    int line = 0;       // where the entry stands in its list, for messages
};

// Reads a picture list: blank lines and lines starting with '#' are skipped, every other line holds
// at least the four fields. Refuses the whole list, naming the first fault in *error, when a size is
// not a whole number from 1 to 2048, a name appears twice, a source path leaves the list's folder,
// or the list is empty.
std::optional<std::vector<PictureEntry>> ReadPictureList(const QString& path, QString* error);

using Palette = std::array<QRgb, 256>;

// Reads the palette table: one line "index #rrggbb [what it is for]" for each index 0 .. 255,
// each exactly once, in any order; '#' at the start of a line begins a comment. Index 0 is the map's
// background and must be black. Refuses the whole table, naming the first fault in *error.
std::optional<Palette> ReadPaletteTable(const QString& path, QString* error);

// The palette bitmap: 16 x 16 pixels, index n at (n % 16, n / 16).
QImage PaletteImage(const Palette& palette);

// Renders an SVG whose view box is exactly width x height, over `background` (transparent allowed).
// Refuses, with a null image and *error set, a file that cannot be read, a view box of another size,
// and any SVG feature that the renderer reports it cannot draw, so that no picture is built half drawn.
QImage RenderSvg(const QString& path, int width, int height, QColor background, QString* error);

// Adds a fine film grain of up to +-amount levels, the same on the three channels, as old prints
// have. Deterministic: the same seed gives the same grain on every machine.
void AddGrain(QImage& image, int amount, quint32 seed);

// A seed made from a name (FNV-1a of its UTF-8 bytes), stable from run to run.
quint32 SeedFromName(const QString& name);

// Writes a picture as an uncompressed 24-bit BMP file.
bool WriteBmp24(const QImage& image, const QString& path);
