#pragma once
// The fonts the game names, on the fonts a Debian system has: sizes in points at 96 dots per inch
// (so the same pixels whatever the screen), drawn without smoothing. "Small Fonts", the small
// bitmap face of the design, becomes a condensed sans face; other names go to fontconfig, which maps
// "Arial" and "Times New Roman" to their metric twins when installed.

#include <QFont>
#include <string>

// The pixel height of a font of `points` points at 96 dots per inch, rounded as the design rounds it.
int PixelsOfPoints(int points);

QFont GameFont(const std::string& name, int points, bool bold = false, bool italic = false,
               bool underline = false);
