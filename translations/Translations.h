#pragma once

#include <QStringList>

// The program speaks the first language of the learner's preference that it has: German, or
// English, in which its texts are written. The English translation holds only the plural forms
// ("1 word", "2 words"); a language it does not have is passed over for the next one.
namespace Translations {

enum class Language { English, German };

// Picks the language from a preference list such as QLocale::system().uiLanguages()
// ("de-DE", "en_GB", "de").
Language choose(const QStringList &uiLanguages);

// Installs the program's texts for that choice into the application, with Qt's own texts for
// the standard dialogs and the date formats in German. Call once, after the application object exists; the
// translators live as long as it does.
Language install(const QStringList &uiLanguages);

} // namespace Translations
