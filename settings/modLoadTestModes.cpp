/*
 * Loads and saves four options of a TestState as the texts "True" and "False", one stored value
 * for each. Loading and saving share the key and the value names, so a name changed in one
 * function must change in the other, or the saved option is no longer found.
 */
#include "settings/modLoadTestModes.h"

#include "settings/modRegistry.h"

namespace {

// "True" and "False" in any letter case; a text that is neither (written by hand, or empty)
// leaves the option at its first-start value.
bool storedOption(const QString &valueName)
{
    const QString text =
        modRegistry::getSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                valueName, QStringLiteral("True"));
    // "FALSE" compares equal and gives false, while "0" or "no" gives true.
    return text.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
}

void storeOption(const QString &valueName, bool value)
{
    modRegistry::saveSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath), valueName,
                             modLoadTestModes::boolToText(value));
}

} // namespace

void modLoadTestModes::loadTestModes(TestState &state)
{
    state.ModeIsPractice = storedOption(QStringLiteral("ModeIsPractice"));
    state.doRandom = storedOption(QStringLiteral("doRandom"));
    state.askEnglish = storedOption(QStringLiteral("askEnglish"));
    state.checkGrammar = storedOption(QStringLiteral("checkGrammar"));
}

void modLoadTestModes::saveTestModes(const TestState &state)
{
    storeOption(QStringLiteral("ModeIsPractice"), state.ModeIsPractice);
    storeOption(QStringLiteral("doRandom"), state.doRandom);
    storeOption(QStringLiteral("askEnglish"), state.askEnglish);
    storeOption(QStringLiteral("checkGrammar"), state.checkGrammar);
}

QString modLoadTestModes::boolToText(bool value)
{
    // storedOption must recognise the word for false; any other spelling would load as true.
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
