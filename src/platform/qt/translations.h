#pragma once
// Qt's own texts in the game's language: the labels and buttons of the file
// dialog, the menus of text boxes. The game speaks Chinese only, whatever
// language the desktop is set to.

class QCoreApplication;

namespace vaskelith::qt {

// Loads Qt's Chinese translation into the application and makes Chinese the
// default locale; false when the translation is not installed (Debian:
// qt6-translations-l10n), and Qt's texts then stay English.
bool installChineseTranslations(QCoreApplication& application);

}  // namespace vaskelith::qt
