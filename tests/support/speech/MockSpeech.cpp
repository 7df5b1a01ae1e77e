/*
 * Keeps one record per process that the engine writes and the test reads. The engine side adds
 * events, sets the speaking flag and registers itself with a callback; the test side configures,
 * resets and queries. Every access to the record goes through one mutex.
 */
#include "MockSpeech.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct Shared
{
    QMutex mutex;
    MockSpeech::Config config;
    QList<MockSpeech::Event> events;
    bool speaking = false;
    void *engine = nullptr;
    MockSpeech::Finisher finish = nullptr;
};

Shared &shared()
{
    // Built on first use, which C++ makes thread-safe.
    static Shared s;
    return s;
}

QString spoken(const MockSpeech::Event &event)
{
    return QLocale::languageToCode(event.voice.language()) + QStringLiteral(": ") + event.text;
}

} // namespace

// The registered engine and its callback stay, so an engine that outlives the reset can still be
// finished.
void MockSpeech::reset()
{
    QMutexLocker lock(&shared().mutex);
    shared().config = Config();
    shared().events.clear();
    shared().speaking = false;
}

void MockSpeech::configure(const Config &config)
{
    QMutexLocker lock(&shared().mutex);
    shared().config = config;
}

// Returns a copy taken under the lock, so callers can loop over it while the engine goes on
// recording.
QList<MockSpeech::Event> MockSpeech::events()
{
    QMutexLocker lock(&shared().mutex);
    return shared().events;
}

QStringList MockSpeech::said()
{
    QStringList words;
    for (const Event &event : events()) {
        if (event.kind == Event::Kind::Said)
            words.append(spoken(event));
    }
    return words;
}

QStringList MockSpeech::history()
{
    QStringList steps;
    for (const Event &event : events()) {
        switch (event.kind) {
        case Event::Kind::Created:
            steps.append(QStringLiteral("created"));
            break;
        case Event::Kind::Said:
            steps.append(spoken(event));
            break;
        case Event::Kind::Stopped:
            steps.append(QStringLiteral("stopped"));
            break;
        }
    }
    return steps;
}

int MockSpeech::enginesCreated()
{
    int count = 0;
    // The comparison adds 1 or 0: created, said, stopped gives 1.
    for (const Event &event : events())
        count += event.kind == Event::Kind::Created;
    return count;
}

bool MockSpeech::speaking()
{
    QMutexLocker lock(&shared().mutex);
    return shared().speaking;
}

void MockSpeech::finishSpeaking()
{
    QMutexLocker lock(&shared().mutex);
    // Runs with the mutex held, and the mutex is not recursive: a callback that called back into
    // MockSpeech directly would deadlock. The engine's callback only queues its work.
    if (shared().engine && shared().finish)
        shared().finish(shared().engine);
}

MockSpeech::Config MockSpeech::currentConfig()
{
    QMutexLocker lock(&shared().mutex);
    return shared().config;
}

void MockSpeech::record(const Event &event)
{
    QMutexLocker lock(&shared().mutex);
    shared().events.append(event);
}

void MockSpeech::setSpeaking(bool speaking)
{
    QMutexLocker lock(&shared().mutex);
    shared().speaking = speaking;
}

void MockSpeech::setEngine(void *engine, Finisher finish)
{
    QMutexLocker lock(&shared().mutex);
    shared().engine = engine;
    shared().finish = finish;
}
