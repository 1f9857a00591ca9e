#include "app/platformtranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installPlatformTranslations(QCoreApplication &app) {
    // The memo pad uses only Qt's base modules, whose texts are the qtbase
    // catalogue; the Windows release ships that one alone ("qt" would ask for
    // the catalogues of every Qt module).
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
