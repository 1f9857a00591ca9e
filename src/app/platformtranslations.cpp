#include "app/platformtranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installPlatformTranslations(QCoreApplication &app) {
    // "qt" gathers the catalogues of every Qt module, qtbase among them.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
