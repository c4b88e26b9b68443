/*
 * Installs Qt's own qtbase translations from Qt's translations folder for as long as the object
 * lives.
 */
#include "platform/ui/gui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QLocale QtTranslations::programLocale()
{
    return QLocale(QLocale::Russian, QLocale::Ukraine);
}

QtTranslations::QtTranslations(const QLocale& locale)
{
    m_loaded = m_translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))
               && QCoreApplication::installTranslator(&m_translator);
}

QtTranslations::~QtTranslations()
{
    // Only a translator that was both loaded and installed is removed.
    if (m_loaded) QCoreApplication::removeTranslator(&m_translator);
}
