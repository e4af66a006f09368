#include "window_support/screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

bool WriteScreenshot(QWidget& widget, const QString& name) {
    const QString folder = QStringLiteral(VARROWMARK_SCREENSHOT_DIR);
    if (!QDir().mkpath(folder)) return false;
    return widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
