#include "ui/Speaker.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {

// How long closing waits for an engine that is still busy (starting, or saying its last word).
constexpr int ShutdownWaitMs = 2000;

// The voice of a language: the language's own country first (German in Germany, English in the
// United States), else the first voice of that language the engine has.
QLocale voiceFor(const QList<QLocale> &locales, QLocale::Language language)
{
    const QLocale preferred(language);
    if (locales.contains(preferred))
        return preferred;
    for (const QLocale &locale : locales) {
        if (locale.language() == language)
            return locale;
    }
    return QLocale::c();
}

bool hasVoice(const QLocale &locale)
{
    return locale.language() != QLocale::C;
}

bool couldNotConnect(const QTextToSpeech *tts)
{
    return tts->state() == QTextToSpeech::Error
           && tts->errorReason() == QTextToSpeech::ErrorReason::Initialization;
}

// Two programs that start speech-dispatcher at the same moment (two copies of this one, or a
// screen reader at login) may find it not yet listening: the one that lost waits for it, once.
constexpr unsigned long ReconnectAfterMs = 500;

} // namespace

// The way back from the speech thread to the Speaker, cut when the Speaker goes: an engine that
// hangs may outlive it.
struct SpeakerLink
{
    QMutex mutex;
    Speaker *speaker = nullptr;

    template <typename Call> void post(Call call)
    {
        QMutexLocker lock(&mutex);
        if (Speaker *target = speaker)
            QMetaObject::invokeMethod(target, [target, call] { call(target); }, Qt::QueuedConnection);
    }
};

// Owns the engine, in the speech thread. Everything here runs in that thread; the answers go
// back to the Speaker as queued calls.
class SpeechWorker : public QObject
{
public:
    explicit SpeechWorker(std::shared_ptr<SpeakerLink> link) : m_link(std::move(link)) {}

    void open(const QString &engine)
    {
        Speaker::Support support;
        const QStringList engines = QTextToSpeech::availableEngines();
        support.engineFound = engine.isEmpty() ? !engines.isEmpty() : engines.contains(engine);
        if (support.engineFound) {
            m_tts = new QTextToSpeech(engine, this);
            if (couldNotConnect(m_tts)) {
                delete m_tts;
                QThread::msleep(ReconnectAfterMs);
                m_tts = new QTextToSpeech(engine, this);
            }
            // An engine that cannot reach its synthesiser is of no use; one that only failed to
            // find a voice for the desktop's language still speaks the languages it has.
            if (m_tts->state() == QTextToSpeech::Error
                && m_tts->errorReason() != QTextToSpeech::ErrorReason::Configuration) {
                support.failure = m_tts->errorString();
                if (support.failure.isEmpty())
                    support.failure = Speaker::tr("no reason given");
            } else {
                const QList<QLocale> locales = m_tts->availableLocales();
                support.german = voiceFor(locales, QLocale::German);
                support.english = voiceFor(locales, QLocale::English);
                QObject::connect(m_tts, &QTextToSpeech::stateChanged, this,
                                 [this](QTextToSpeech::State state) { engineState(state); });
            }
        }
        m_link->post([support](Speaker *speaker) { speaker->takeSupport(support); });
    }

    void say(const QString &text, const QLocale &locale)
    {
        if (!m_tts)
            return;
        stop();
        if (m_tts->locale() != locale)
            m_tts->setLocale(locale);
        ++m_unfinished;
        m_tts->say(text);
    }

    void stop()
    {
        // Stopping speech-dispatcher silences every program that speaks through it, a screen
        // reader too; so only while a word of ours may still be sounding.
        if (m_tts && m_unfinished > 0)
            m_tts->stop();
    }

private:
    void engineState(QTextToSpeech::State state)
    {
        // Every word ends in Ready, whether it was finished or stopped. Two words that end
        // together may bring one Ready only: the count then stays high and a later stop is sent
        // in vain, which is harmless; it never drops while a word of ours is still sounding.
        if (state == QTextToSpeech::Ready && m_unfinished > 0)
            --m_unfinished;
        m_link->post([state](Speaker *speaker) { emit speaker->stateChanged(state); });
    }

    std::shared_ptr<SpeakerLink> m_link;
    QTextToSpeech *m_tts = nullptr;
    int m_unfinished = 0;
};

Speaker::Speaker(const QString &engine, QObject *parent) : QObject(parent), m_engine(engine)
{
}

Speaker::~Speaker()
{
    if (!m_thread)
        return;
    {
        QMutexLocker lock(&m_link->mutex);
        m_link->speaker = nullptr;
    }
    // The engine goes with its thread; a word still sounding is stopped by it. An engine that
    // does not answer (a synthesiser that hangs) does not hold the program: it is left to the
    // end of the process.
    m_thread->quit();
    if (!m_thread->wait(QDeadlineTimer(ShutdownWaitMs)))
        return;
    delete m_worker;
    delete m_thread;
}

void Speaker::start()
{
    if (m_started)
        return;
    m_started = true;
    // Not a child: it may have to outlive the Speaker.
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("speech"));
    m_link = std::make_shared<SpeakerLink>();
    m_link->speaker = this;
    m_worker = new SpeechWorker(m_link);
    m_worker->moveToThread(m_thread);
    m_thread->start();
    SpeechWorker *worker = m_worker;
    const QString engine = m_engine;
    QMetaObject::invokeMethod(worker, [worker, engine] { worker->open(engine); },
                              Qt::QueuedConnection);
}

void Speaker::startAfterFirstPaint(QWidget *widget)
{
    m_awaitingPaint.removeIf([](const QPointer<QWidget> &gone) { return gone.isNull(); });
    m_awaitingPaint.append(widget);
    widget->installEventFilter(this);
}

void Speaker::stopOnClose(QWidget *window)
{
    // The windows of each answer come and go; those gone are forgotten.
    m_closing.removeIf([](const QPointer<QWidget> &gone) { return gone.isNull(); });
    m_closing.append(window);
    window->installEventFilter(this);
    // A dialog that is answered closes without a close event.
    if (auto *dialog = qobject_cast<QDialog *>(window))
        connect(dialog, &QDialog::finished, this, &Speaker::stop);
}

bool Speaker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        for (qsizetype i = 0; i < m_awaitingPaint.size(); ++i) {
            if (m_awaitingPaint.at(i) != watched)
                continue;
            m_awaitingPaint.removeAt(i);
            watched->removeEventFilter(this);
            // After this frame is on the screen.
            QTimer::singleShot(0, this, &Speaker::start);
            break;
        }
    } else if (event->type() == QEvent::Close) {
        for (const QPointer<QWidget> &window : std::as_const(m_closing)) {
            if (window == watched) {
                stop();
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void Speaker::takeSupport(const Support &support)
{
    m_checked = true;
    m_engineFound = support.engineFound;
    m_failure = support.failure;
    m_german = support.german;
    m_english = support.english;
    emit changed();
}

bool Speaker::available(bool german) const
{
    return whyNot(german).isEmpty();
}

QString Speaker::whyNot(bool german) const
{
    if (!m_checked)
        return tr("Looking for a speech engine…");
    if (!m_engineFound)
        return tr("No speech engine: install qt6-speech-speechd-plugin and speech-dispatcher");
    if (!m_failure.isEmpty())
        return tr("The speech engine failed: %1").arg(m_failure);
    if (german && !hasVoice(m_german))
        return tr("No German voice: install speech-dispatcher-espeak-ng");
    if (!german && !hasVoice(m_english))
        return tr("No English voice: install speech-dispatcher-espeak-ng");
    return QString();
}

void Speaker::speak(const QString &text, bool german)
{
    if (text.trimmed().isEmpty() || !available(german))
        return;
    SpeechWorker *worker = m_worker;
    const QLocale voice = locale(german);
    QMetaObject::invokeMethod(worker, [worker, text, voice] { worker->say(text, voice); },
                              Qt::QueuedConnection);
}

void Speaker::stop()
{
    if (!m_worker)
        return;
    SpeechWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->stop(); }, Qt::QueuedConnection);
}
