/*
 * Saves a widget or the whole primary screen as a PNG, making the screenshots folder first; a
 * folder that cannot be made or a failed save gives false.
 */
#include "window_support/screenshots.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QPixmap>
#include <QWidget>

bool WriteScreenshot(QWidget& widget, const QString& name) {
    const QString folder = QStringLiteral(VARROWMARK_SCREENSHOT_DIR);
    if (!QDir().mkpath(folder)) return false;
    return widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

bool GrabScreen(const QString& name) {
    // qWait keeps the event loop running for these 200 ms, so pending paints are handled before
    // the grab.
    QTest::qWait(200);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString folder = QStringLiteral(VARROWMARK_SCREENSHOT_DIR);
    const QString file = folder + QStringLiteral("/main-window-%1x%2-%3.png")
                                      .arg(screen->geometry().width())
                                      .arg(screen->geometry().height())
                                      .arg(name);
    return QDir().mkpath(folder) && screen->grabWindow(0).save(file);
}
