#pragma once
// The fonts and colours the game's windows share. The windows were drawn for "Arial" and
// "Copperplate Gothic Light"; where those are missing the nearest installed faces stand in, and the
// engraved face keeps its small capitals.

#include <QColor>
#include <QFont>
#include <QPalette>

inline const QColor kMaroon(128, 0, 0);
inline const QColor kSilver(192, 192, 192);
inline const QColor kCaptionGold(230, 200, 130);

// "Arial" of the given pixel height.
QFont ArialFont(int pixels);

// "Copperplate Gothic Light" of the given pixel height, in small capitals.
QFont CopperplateFont(int pixels);

// A palette for controls drawn over the dark texture: white text, parchment fields.
QPalette DarkControlsPalette(const QPalette& base);
