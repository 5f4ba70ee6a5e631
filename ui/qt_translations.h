// Qt's own texts (file dialogs, standard buttons, context menus) in German, as the program is.
#pragma once

class QCoreApplication;

namespace aeon::ui {

// Installs Qt's German translations from Debian's qt6-translations-l10n. False where they are
// missing: Qt's dialogs then stay English, everything else works.
bool loadQtTranslations(QCoreApplication& application);

}  // namespace aeon::ui
