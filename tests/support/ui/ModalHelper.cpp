/*
 * Answers modal windows from a timer, which keeps firing inside the event loop of a dialog's
 * exec() while the test itself is blocked there. Each tick looks only at the head of the queue, so
 * answers are used strictly in the order of the expect() calls.
 */
#include "ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <QWidget>

struct ModalHelper::Expected
{
    QString objectName;
    Action act;
    QDeadlineTimer deadline;
    bool started = false;
};

ModalHelper::ModalHelper() : m_timer(new QTimer)
{
    m_timer->setInterval(10);
    QObject::connect(m_timer, &QTimer::timeout, [this] { poll(); });
}

ModalHelper::~ModalHelper()
{
    delete m_timer;
    qDeleteAll(m_pending);
}

void ModalHelper::expect(const QString &objectName, Action act, int deadlineMs)
{
    // The deadline runs from this call, not from reaching the head: if an earlier answer takes
    // 4000 ms, one queued with it for 5000 ms has 1000 ms left.
    auto *expected = new Expected{objectName, std::move(act), QDeadlineTimer(deadlineMs)};
    m_pending.append(expected);
    m_timer->start();
}

void ModalHelper::poll()
{
    if (m_pending.isEmpty()) {
        // The timer rests while nothing is queued; expect() starts it again.
        m_timer->stop();
        return;
    }
    Expected *next = m_pending.constFirst();
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->objectName() == next->objectName && modal->isVisible()) {
        if (next->started)
            return; // the action opened something of its own and waits for it
        next->started = true;
        // Leaves the queue before the action runs, since the action may open another modal window,
        // and the polls during that one must find the next answer at the head.
        m_pending.removeFirst();
        m_handled.append(next->objectName);
        // The action may leave the window open on purpose (a check that keeps it open); the
        // test then queues the next answer for it.
        next->act(modal);
        // Freed only after the action returns, because the running function object is stored in
        // it.
        delete next;
        return;
    }
    // A modal window with another name is left alone until this deadline passes. An expired answer
    // is dropped without entering m_handled.
    if (next->deadline.hasExpired()) {
        // Never leave a modal window hanging: close whatever is modal now.
        if (modal) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
        qWarning("ModalHelper: '%s' did not appear in time", qPrintable(next->objectName));
        m_pending.removeFirst();
        delete next;
    }
}

bool ModalHelper::wasHandled(const QString &objectName) const
{
    return m_handled.contains(objectName);
}

QStringList ModalHelper::pending() const
{
    QStringList names;
    for (const Expected *e : m_pending)
        names.append(e->objectName);
    return names;
}

void acceptModal(QWidget *window)
{
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->accept();
    else
        window->close();
}

void rejectModal(QWidget *window)
{
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
}

void clickChild(QWidget *window, const QString &buttonName)
{
    if (auto *button = window->findChild<QAbstractButton *>(buttonName))
        button->click();
}
