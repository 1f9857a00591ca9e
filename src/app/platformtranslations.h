#pragma once

class QCoreApplication;

// Qt's own texts (the text boxes' and bars' context menus, its dialogs) in
// the user's language, from the translations installed with Qt. Without
// them, or for a language Qt does not speak, Qt keeps its English.
void installPlatformTranslations(QCoreApplication &app);
