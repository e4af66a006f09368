/*
 * Builds the shared fonts and the dark palette as fresh values; nothing is cached, and a caller's
 * own palette is not changed.
 */
#include "ui/ui_style.h"

#include <QPalette>
#include <QStringList>

QFont ArialFont(int pixels) {
    QFont font;
    // Qt tries the families in this order and takes the first one installed.
    font.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // A size in pixels keeps the text in step with the windows' fixed pixel layouts, whatever the
    // screen's resolution setting.
    font.setPixelSize(pixels);
    return font;
}

QFont CopperplateFont(int pixels) {
    QFont font;
    font.setFamilies({QStringLiteral("Copperplate Gothic Light"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setPixelSize(pixels);
    font.setCapitalization(QFont::SmallCaps);
    return font;
}

QPalette DarkControlsPalette(const QPalette& base) {
    QPalette p = base;
    // Both groups get the same colours, so controls do not change their look when the window loses
    // the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, Qt::black);
        p.setColor(group, QPalette::WindowText, Qt::white);
        // The indicators of choices and boxes: a dark mark in a parchment field.
        p.setColor(group, QPalette::Text, QColor(60, 20, 10));
        p.setColor(group, QPalette::Base, QColor(225, 212, 185));
        p.setColor(group, QPalette::Button, QColor(60, 45, 30));
        p.setColor(group, QPalette::ButtonText, Qt::white);
        p.setColor(group, QPalette::Highlight, kMaroon);
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    // Only these three roles are dimmed for disabled controls; their other roles keep the colours
    // of the base palette.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 120, 110));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(100, 90, 80));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(120, 110, 100));
    return p;
}
