#pragma once
// The table of symbol art (data/symbols/symbol_art.txt): for every symbol of the terrain set and the
// unit set, its number, name, kind and the SVG source it is drawn from with the values that fill the
// source's {{placeholders}}. See the head of that file for the format.

#include <QMap>
#include <QString>
#include <vector>

enum class SymbolSetKind { Terrain, Unit };

enum class ArtKind {
    Ground,   // a terrain symbol filling the hex cell; masked outside it
    Overlay,  // a terrain symbol drawn over the ground within the hex cell; masked
    Counter,  // a unit counter facing east; its west-facing twin (number + 1) is drawn mirrored
    Picture,  // a unit picture (portrait, emblem): fills its rectangle, not masked
};

using ArtParams = QMap<QString, QString>;

struct ArtEntry {
    SymbolSetKind set = SymbolSetKind::Terrain;
    int number = 0;
    QString name;
    ArtKind kind = ArtKind::Ground;
    QString source;  // relative to the art folder
    ArtParams params;
    int line = 0;  // in the table, for messages
};

// Parses the whole table; `styles` lines are folded into the entries that name them. False with a
// message naming the line when anything is wrong (unknown set or kind, a number twice, a missing style).
bool ParseArtTable(const QString& text, std::vector<ArtEntry>& out, QString& error);

// Fills an SVG source: every {{key}} becomes the value of `key` in `params`, looked up first as
// "key@<zoom>" so a value can differ at one zoom level. A value "@file" is replaced by that file (a
// fragment, filled with the same values); "none" by nothing. {{key*f}} multiplies a numeric value by f.
// False with a message when a file cannot be read, a key has no value or fragments nest too deep.
bool FillSvgTemplate(const QString& artDir, const QString& file, const ArtParams& params, int zoom,
                     QString& svg, QString& error);
