/*
 * Loads two translators for the default locale and installs each only if its file loads.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

StepsTranslations::StepsTranslations()
{
    if (m_own.load(QLocale(), QStringLiteral("cyrusbeck-steps"), QStringLiteral("_"),
                   QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&m_own);
    // Installed last, so Qt searches this translator before m_own.
    if (m_qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}
