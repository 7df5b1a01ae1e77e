/*
 * Keeps one on/off choice in the settings store as a word, and reads it back so that only an exact
 * match turns it on.
 */
#include "settings/modSpeakAnswer.h"

#include "settings/modLoadTestModes.h"
#include "settings/modRegistry.h"

namespace {
const QString SpeakAnswerValue = QStringLiteral("SpeakAnswer");
}

bool modSpeakAnswer::speakAnswer()
{
    // The whole text must match: "true" is on, but "1" or "True" with a space after it is off.
    return modRegistry::getSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                   SpeakAnswerValue, QString())
               .compare(QLatin1String("True"), Qt::CaseInsensitive)
           == 0;
}

SafeFile::Result modSpeakAnswer::saveSpeakAnswer(bool on)
{
    return modRegistry::saveSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                    SpeakAnswerValue, modLoadTestModes::boolToText(on));
}
