// Qt's translation catalogue from its installed translations folder, installed once.
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace aeon::ui {

bool loadQtTranslations(QCoreApplication& application) {
    // Every text of the program is German, so Qt's are too, whatever the desktop's language.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace aeon::ui
