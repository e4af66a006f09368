#pragma once
// Pictures of the windows for a person to look at, written as PNG into the build's screenshots folder.

#include <QString>

class QWidget;

// Grabs the widget as it is drawn now and writes <build>/screenshots/<name>.png; false on failure.
bool WriteScreenshot(QWidget& widget, const QString& name);

// Lets the windows paint, then grabs the whole primary screen (a real X screen) into
// <build>/screenshots/main-window-<width>x<height>-<name>.png; false on failure.
bool GrabScreen(const QString& name);
