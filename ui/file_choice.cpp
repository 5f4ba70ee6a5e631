// File dialogs as objects rather than static calls, so the default suffix can be set.
#include "ui/file_choice.h"

#include <QFileDialog>
#include <utility>

namespace aeon::ui {
namespace {

FileQuestion& installedQuestion() {
    static FileQuestion question;
    return question;
}

QString ask(QFileDialog& dialog) {
    dialog.setObjectName(QStringLiteral("fileDialog"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

FileQuestion setFileQuestion(FileQuestion question) {
    return std::exchange(installedQuestion(), std::move(question));
}

QString askFileToOpen(QWidget* parent, const QString& title, const QString& filter) {
    // A copy: the question may replace itself while it answers.
    if (const FileQuestion question = installedQuestion()) return question(parent, title, false);
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ask(dialog);
}

QString askFileToSave(QWidget* parent, const QString& title, const QString& suggested,
                      const QString& filter, const QString& suffix) {
    if (const FileQuestion question = installedQuestion()) return question(parent, title, true);
    QFileDialog dialog(parent, title, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    return ask(dialog);
}

}  // namespace aeon::ui
