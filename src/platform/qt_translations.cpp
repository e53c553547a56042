// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

void installRussianQtTexts(QCoreApplication &app)
{
    // installTranslator takes no ownership; the application as parent keeps the translator alive
    // and deletes it in the end.
    auto *translator = new QTranslator(&app);
    // The search goes from "qtbase_ru_RU" to less specific names such as "qtbase_ru".
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace platform
