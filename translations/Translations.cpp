#include "translations/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Translations {

Language choose(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        switch (QLocale(name).language()) {
        case QLocale::German:
            return Language::German;
        case QLocale::English:
            return Language::English;
        default:
            break; // not one of ours: the next preference decides
        }
    }
    return Language::English;
}

namespace {

// Owned by the application object, so they go with it.
bool installFile(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

Language install(const QStringList &uiLanguages)
{
    const Language language = choose(uiLanguages);
    // Installed first, so looked up last: the English plural forms are where no German text is.
    installFile(QStringLiteral("wortello_en"), QStringLiteral(":/i18n"));
    if (language == Language::German) {
        // Dates and month names in the program's German too, where the system's formats are of
        // another language (LANGUAGE=de with LANG=C, say).
        if (QLocale().language() != QLocale::German)
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        installFile(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        installFile(QStringLiteral("wortello_de"), QStringLiteral(":/i18n"));
    }
    return language;
}

} // namespace Translations
