/*
 * Stands in for real dialogs by logging each call and taking the reply from a queue filled by the
 * test. The call is recorded before the reply is chosen, so calls made without a scripted reply
 * are logged too.
 */
#include "ScriptedPrompter.h"

Prompter::Answer ScriptedPrompter::message(QWidget *, const QString &text, const QString &title,
                                           Icon icon, Buttons buttons)
{
    calls.append({QStringLiteral("message"), text, title, icon, buttons});
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
}

QString ScriptedPrompter::openFileName(QWidget *, const QString &title, const QString &prefill)
{
    calls.append({QStringLiteral("open"), prefill, title, Icon::None, Buttons::Ok});
    // Open and save dialogs draw on the same queue, so the names must be listed in the order the
    // dialogs appear.
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QString ScriptedPrompter::saveFileName(QWidget *, const QString &title, const QString &prefill)
{
    calls.append({QStringLiteral("save"), prefill, title, Icon::None, Buttons::Ok});
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QStringList ScriptedPrompter::messageTexts() const
{
    QStringList texts;
    for (const Call &call : calls) {
        if (call.kind == QLatin1String("message"))
            texts.append(call.text);
    }
    return texts;
}
