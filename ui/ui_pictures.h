#pragma once
// The windows' own artwork, built into the program from data/ui/ and drawn at its size: the dark
// texture tiled in the frames and panels, the banner stretched into the title strips, and the
// pictures of single windows. A picture that cannot be drawn is a null image (the panel shows black).

#include <QImage>
#include <QString>

// By the name the picture list gives it: "texture", "banner_strip", "setup_picture", ...
QImage UiPicture(const QString& name);
