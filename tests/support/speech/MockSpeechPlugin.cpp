// The engine "mock" as a Qt speech plugin; what it is asked goes to the record of MockSpeech.

#include "MockSpeech.h"

#include <QMetaObject>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QVoice>

namespace {

class MockEngine : public QTextToSpeechEngine
{
public:
    // Keeps its own copy of the configuration, so a later configure() does not alter this engine.
    MockEngine(const MockSpeech::Config &config, QObject *parent)
        : QTextToSpeechEngine(parent), m_config(config)
    {
        // Set directly, not through setState(), so no signal is sent and the shared speaking flag
        // stays as it was. The locale remains the C locale, which is also what the Created event
        // then carries.
        if (!config.failure.isEmpty()) {
            m_state = QTextToSpeech::Error;
            m_reason = QTextToSpeech::ErrorReason::Initialization;
        } else if (!config.locales.isEmpty()) {
            m_locale = config.locales.first();
        }
        MockSpeech::record({MockSpeech::Event::Kind::Created, QString(), m_locale});
        // A lambda without captures converts to the plain function pointer that Finisher asks for,
        // so the engine has to come in as the argument.
        MockSpeech::setEngine(this, [](void *engine) {
            auto *self = static_cast<MockEngine *>(engine);
            // In the engine's own thread, as a real engine reports.
            QMetaObject::invokeMethod(self, [self] { self->setState(QTextToSpeech::Ready); },
                                      Qt::QueuedConnection);
        });
    }

    // Unregisters the engine so that finishSpeaking() does not call into a destroyed object.
    ~MockEngine() override { MockSpeech::setEngine(nullptr, nullptr); }

    QList<QLocale> availableLocales() const override { return m_config.locales; }
    QList<QVoice> availableVoices() const override
    {
        // True for an engine that failed to start or has no languages, unless the C locale itself
        // is configured: it then offers no voice.
        if (!m_config.locales.contains(m_locale))
            return {};
        return {createVoice(QStringLiteral("Mock ") + m_locale.name(), m_locale, QVoice::Female,
                            QVoice::Adult, QVariant())};
    }

    void say(const QString &text) override
    {
        // A failed engine records nothing, so the text does not show up in said().
        if (m_state == QTextToSpeech::Error)
            return;
        MockSpeech::record({MockSpeech::Event::Kind::Said, text, m_locale});
        // Stays in this state until stop(), pause() or finishSpeaking(); no timer ends the word.
        setState(QTextToSpeech::Speaking);
    }
    void stop(QTextToSpeech::BoundaryHint) override
    {
        // Recorded before the state is looked at, so a stop on an idle engine appears in the
        // history too.
        MockSpeech::record({MockSpeech::Event::Kind::Stopped, QString(), m_locale});
        // The check keeps an engine in the Error state from becoming Ready.
        if (m_state == QTextToSpeech::Speaking || m_state == QTextToSpeech::Paused)
            setState(QTextToSpeech::Ready);
    }
    void pause(QTextToSpeech::BoundaryHint) override
    {
        if (m_state == QTextToSpeech::Speaking)
            setState(QTextToSpeech::Paused);
    }
    void resume() override
    {
        if (m_state == QTextToSpeech::Paused)
            setState(QTextToSpeech::Speaking);
    }

    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return m_locale; }
    bool setLocale(const QLocale &locale) override
    {
        // Matches the whole locale, not just the language: with the default voices de_DE is
        // accepted and de_AT refused, leaving the current voice as it was.
        if (!m_config.locales.contains(locale))
            return false;
        m_locale = locale;
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override
    {
        const QList<QVoice> voices = availableVoices();
        return voices.isEmpty() ? QVoice() : voices.first();
    }
    // The one voice per locale makes the locale enough to identify it.
    bool setVoice(const QVoice &voice) override { return setLocale(voice.locale()); }
    QTextToSpeech::State state() const override { return m_state; }
    QTextToSpeech::ErrorReason errorReason() const override { return m_reason; }
    QString errorString() const override { return m_config.failure; }

private:
    void setState(QTextToSpeech::State state)
    {
        // Updated before the signal, so a slot on stateChanged already reads the new value from
        // speaking(). A second say() while speaking is recorded but sends no further signal.
        MockSpeech::setSpeaking(state == QTextToSpeech::Speaking);
        if (state == m_state)
            return;
        m_state = state;
        emit stateChanged(state);
    }

    MockSpeech::Config m_config;
    QLocale m_locale = QLocale::c();
    QTextToSpeech::State m_state = QTextToSpeech::Ready;
    QTextToSpeech::ErrorReason m_reason = QTextToSpeech::ErrorReason::NoError;
};

} // namespace

class MockSpeechPlugin : public QObject, public QTextToSpeechPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "mock.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine *createTextToSpeechEngine(const QVariantMap &, QObject *parent,
                                                  QString *) const override
    {
        // The configuration is read at this moment, so a test has to call configure() before the
        // engine is created.
        return new MockEngine(MockSpeech::currentConfig(), parent);
    }
};

#include "MockSpeechPlugin.moc"
