/*
 * Shows one Ok box and returns when it is closed; a title other than Warning gives the critical
 * icon and "Error".
 */
#include "platform/message_dialogs.h"

#include <QMessageBox>
#include <QString>

void ShowPlatformMessage(QWidget* parent, const std::string& text, MessageTitle title) {
    const bool warning = title == MessageTitle::Warning;
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Critical,
                    warning ? QStringLiteral("Warning") : QStringLiteral("Error"),
                    QString::fromStdString(text), QMessageBox::Ok, parent);
    box.exec();
}
