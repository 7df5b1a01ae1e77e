#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextToSpeech>

#include <memory>

class QThread;
class QWidget;
class SpeechWorker;
struct SpeakerLink;

// Speaks the entries of the lists, each in its own language: a German voice for the German side,
// an English voice for the English side. The voices are chosen by language, never by name.
//
// The engine is looked for once, and lives in a thread of its own: speech-dispatcher takes about
// a second to hand over its voices, and every word said or stopped is a round trip to it. A window
// only hands its words over and never waits for the engine.
//
// Until start() has run and the engine has answered, nothing is available and whyNot() says that
// the engine is being looked for; changed() tells the windows when that answer, or a new one, is in.
class Speaker : public QObject
{
    Q_OBJECT
public:
    // `engine` names one of Qt's speech engines ("speechd", …); empty for Qt's default one.
    explicit Speaker(const QString &engine = QString(), QObject *parent = nullptr);
    ~Speaker() override;

    // Looks for the engine and its voices, once; later calls do nothing.
    void start();
    // start() once `widget` has painted its first frame, so that nothing waits for it before.
    void startAfterFirstPaint(QWidget *widget);
    bool started() const { return m_started; }
    // The engine has answered: available() and whyNot() say what it can do.
    bool checked() const { return m_checked; }

    bool available(bool german) const;
    // Why words of that language cannot be spoken, and what to install; empty when they can.
    QString whyNot(bool german) const;

    // Says the text in the voice of its language, after stopping whatever is still being said.
    // Nothing happens when that language cannot be spoken or the text is blank.
    void speak(const QString &text, bool german);
    void stop();
    // Speech stops when the window closes.
    void stopOnClose(QWidget *window);

    // The voice chosen for each language; the C locale when there is none.
    QLocale locale(bool german) const { return german ? m_german : m_english; }

signals:
    // What can be spoken has changed (the engine has answered).
    void changed();
    // The engine's state, as the engine reports it: Speaking when the first sound goes out.
    void stateChanged(QTextToSpeech::State state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SpeechWorker;
    struct Support
    {
        bool engineFound = false;
        QString failure; // the engine's own words when it could not start
        QLocale german = QLocale::c();
        QLocale english = QLocale::c();
    };
    void takeSupport(const Support &support);

    QString m_engine;
    QThread *m_thread = nullptr;
    SpeechWorker *m_worker = nullptr;
    std::shared_ptr<SpeakerLink> m_link;
    bool m_started = false;
    bool m_checked = false;
    bool m_engineFound = false;
    QString m_failure;
    QLocale m_german = QLocale::c();
    QLocale m_english = QLocale::c();
    QList<QPointer<QWidget>> m_awaitingPaint;
    QList<QPointer<QWidget>> m_closing;
};
