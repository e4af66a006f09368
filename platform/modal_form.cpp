/*
 * Sets up a frameless black dialog of fixed size and runs it modally. Each showing goes through
 * showEvent, which places the form before FormActivate fills it.
 */
#include "platform/modal_form.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>

ModalForm::ModalForm(QWidget* parent, int width, int height, Centre centre)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), centre_(centre) {
    setModal(true);
    setFixedSize(width, height);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

int32_t ModalForm::ShowModal() {
    setResult(kModalNothing);
    return exec();
}

// QDialog sends Escape and close requests here, so an empty body keeps the form open.
void ModalForm::reject() {}

void ModalForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, as on restoring a minimised window; the form
    // must not be filled again then.
    if (event->spontaneous()) return;
    PlaceOnScreen();
    FormActivate();
}

void ModalForm::PlaceOnScreen() {
    QRect area;
    if (centre_ == Centre::MainWindow && parentWidget() != nullptr && parentWidget()->isVisible()) {
        area = parentWidget()->window()->frameGeometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->geometry();
    }
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}
