#pragma once
// Pictures for the windows: SVG artwork drawn at its own size, picture files read from the program
// folder, and unit symbols cut from a symbol sheet. Each gives a null image when the picture cannot
// be had; the windows then draw black where it would be.

#include <QImage>
#include <QString>
#include <cstdint>
#include <filesystem>

class QtSymbolBitmaps;

// An SVG file (or resource) drawn at the size of its view box over transparency.
QImage LoadSvgPicture(const QString& path);

// A picture file of any format Qt reads (the BMP files of "sysbmps").
QImage LoadPictureFile(const std::filesystem::path& path);

// The unit symbol `symbol` of zoom level 0 .. 2 as its sheet holds it (edges included); null when the
// sheet is not loaded, the symbol does not exist or its rectangle leaves the sheet.
QImage UnitSymbolPicture(const QtSymbolBitmaps& sheets, int32_t symbol, int32_t level);
