/*
 * Copies the primary screen's depth and size, the size in Qt's device-independent pixels, over the
 * struct's defaults.
 */
#include "platform/display_info.h"

#include <QGuiApplication>
#include <QScreen>

DisplayInfo ReadDisplayInfo() {
    DisplayInfo info;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        info.bitsPerPixel = screen->depth();
        info.screenWidth = screen->geometry().width();
        info.screenHeight = screen->geometry().height();
    }
    return info;
}
