#pragma once
// Pictures of the windows for a person to look at, written as PNG into the build's screenshots folder.

#include <QString>

class QWidget;

// Grabs the widget as it is drawn now and writes <build>/screenshots/<name>.png; false on failure.
bool WriteScreenshot(QWidget& widget, const QString& name);
