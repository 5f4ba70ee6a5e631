// File dialogs as objects rather than static calls, so the default suffix can be set.
#include "ui/file_choice.h"

#include <QFileDialog>

namespace aeon::ui {
namespace {

QString ask(QFileDialog& dialog) {
    // The object name lets the dialog be found among the parent window's children.
    dialog.setObjectName(QStringLiteral("fileDialog"));
    // A rejected dialog and an accepted one with nothing selected both give an empty string, which
    // callers take as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString askFileToOpen(QWidget* parent, const QString& title, const QString& filter) {
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets only a file that already exists be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ask(dialog);
}

QString askFileToSave(QWidget* parent, const QString& title, const QString& suggested,
                      const QString& filter, const QString& suffix) {
    QFileDialog dialog(parent, title, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets this suffix, so "plan" with "ics" is returned as
    // "plan.ics".
    dialog.setDefaultSuffix(suffix);
    return ask(dialog);
}

}  // namespace aeon::ui
