#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Answers one of our own modal windows: waits until QApplication::activeModalWidget() has the
// expected objectName, runs `act` on it once, and makes sure it is closed by the deadline
// whatever happens (a failed check inside `act` cannot stop exec()). Call before the step that
// opens the window; check wasHandled() afterwards.
class ModalHelper
{
public:
    using Action = std::function<void(QWidget *)>;

    // Queues an answer; several can be queued and are used in order.
    void expect(const QString &objectName, Action act, int deadlineMs = 5000);

    bool wasHandled(const QString &objectName) const;
    int handledCount() const { return m_handled.size(); }
    QStringList handled() const { return m_handled; }
    bool allHandled() const { return m_pending.isEmpty(); }
    QStringList pending() const;

    ModalHelper();
    ~ModalHelper();

private:
    struct Expected;
    void poll();
    QList<Expected *> m_pending;
    QStringList m_handled;
    class QTimer *m_timer;
};

// Convenience: closes the active modal window with accept() / reject(), or clicks a child
// button by its objectName.
void acceptModal(QWidget *window);
void rejectModal(QWidget *window);
void clickChild(QWidget *window, const QString &buttonName);
