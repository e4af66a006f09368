/*
 * Asks the user for a file through Qt's dialogs and gives back its path as bytes in the file
 * system's encoding. The kind picks the filter and suffix; the start folder is decoded to a Qt
 * string on the way in and the choice is encoded again on the way out.
 */
#include "platform/file_dialogs.h"

#include <QFile>
#include <QFileDialog>

namespace {

struct DialogSpec {
    const char* filter;
    const char* suffix;
};

// Kinds other than OpenPbemGame share the saved games' filter.
DialogSpec SpecOf(FileDialogKind kind) {
    if (kind == FileDialogKind::OpenPbemGame) return {"QTN 2 PBEM Files (*.pbm)", "pbm"};
    return {"QTN 2 Game Files (*.gme)", "gme"};
}

std::string Chosen(const QString& file) {
    return file.isEmpty() ? std::string() : std::string(QFile::encodeName(file).constData());
}

QString Folder(const std::string& startFolder) {
    return QFile::decodeName(QByteArray::fromStdString(startFolder));
}

}  // namespace

std::string QtFileDialogs::ChooseFileToOpen(FileDialogKind kind, const std::string& startFolder) {
    const DialogSpec spec = SpecOf(kind);
    return Chosen(QFileDialog::getOpenFileName(parent_, QString(), Folder(startFolder),
                                               QString::fromLatin1(spec.filter)));
}

std::string QtFileDialogs::ChooseFileToSave(FileDialogKind kind, const std::string& startFolder) {
    const DialogSpec spec = SpecOf(kind);
    // A dialog object, as the static call has no argument for a default suffix.
    QFileDialog dialog(parent_, QString(), Folder(startFolder), QString::fromLatin1(spec.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without its extension gets the saved games' one.
    dialog.setDefaultSuffix(QString::fromLatin1(spec.suffix));
    // The list is checked too, because front() needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return Chosen(dialog.selectedFiles().front());
}
