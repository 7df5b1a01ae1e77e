#pragma once

// A speech engine for the tests, loaded by Qt as the engine "mock" from the plugin folder the
// tests put on QT_PLUGIN_PATH. It says nothing aloud: it keeps what it was asked, in which
// voice, and when it was stopped, and this library, which the plugin and the tests both link,
// hands that record to the test. Each engine starts with the voices configured when it is made.

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace MockSpeech {

struct Config
{
    // The languages it has voices for; the first is its voice at the start.
    QList<QLocale> locales = {QLocale(QLocale::German, QLocale::Germany),
                              QLocale(QLocale::English, QLocale::UnitedKingdom)};
    // Not empty: the engine cannot start, with these words.
    QString failure;
};

struct Event
{
    enum class Kind { Created, Said, Stopped };
    Kind kind;
    QString text;  // what was said
    QLocale voice; // the engine's voice when it was said
};

// Back to the default voices, nothing recorded.
void reset();
// For the engines made from now on.
void configure(const Config &config);

QList<Event> events();
// The words said, each as "<language>: <text>", e.g. "de: der Hund".
QStringList said();
// What happened, in order: "created", "stopped" and the words said as said() writes them.
QStringList history();
int enginesCreated();
bool speaking();
// The word being said ends, as if it had been spoken to its end.
void finishSpeaking();

// The plugin's side.
Config currentConfig();
void record(const Event &event);
void setSpeaking(bool speaking);
using Finisher = void (*)(void *engine);
void setEngine(void *engine, Finisher finish);

} // namespace MockSpeech
