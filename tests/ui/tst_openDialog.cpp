/*
 * Checks where the file dialog starts and what its side bar offers, with no list open and then
 * with one. The set-up writes a sample list under the generic data location, which has to be there
 * before examplesFolder() is asked for it. Each check then opens a dialog through QtPrompter,
 * while a timer notes its folder and side bar and cancels it.
 */
#include "ui/AppResources.h"
#include "ui/Prompter.h"
#include "TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

// The Open dialog offers the sample lists that come with the program.
class tst_openDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_examples = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                     + QStringLiteral("/wortello/examples");
        QVERIFY(QDir().mkpath(m_examples));
        QFile list(m_examples + QStringLiteral("/animals.lst"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("der Hund\r\nthe dog\r\n");
    }

    void startsAmongTheSamplesWhenNoListIsOpen()
    {
        QCOMPARE(examplesFolder(), QDir(m_examples).canonicalPath());
        const Seen first = openAndCancel(QString());
        // Canonical paths on both sides, so that a symbolic link in the path does not make the
        // same folder look different.
        QCOMPARE(QDir(first.directory).canonicalPath(), QDir(m_examples).canonicalPath());
        QVERIFY(first.sidebar.contains(QUrl::fromLocalFile(examplesFolder())));

        // With a list open, the dialog starts at that list; the samples stay in the side bar.
        QTemporaryDir elsewhere;
        const QString open = elsewhere.filePath(QStringLiteral("tiere.lst"));
        QFile file(open);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const Seen second = openAndCancel(open);
        QCOMPARE(QDir(second.directory).canonicalPath(), QDir(elsewhere.path()).canonicalPath());
        QVERIFY(second.sidebar.contains(QUrl::fromLocalFile(examplesFolder())));
    }

private:
    struct Seen
    {
        QString directory;
        QList<QUrl> sidebar;
    };

    Seen openAndCancel(const QString &prefill)
    {
        Seen seen;
        QTimer poll;
        poll.setInterval(10);
        // openFileName() returns only after the dialog is closed, so the timer works from inside
        // the dialog's event loop. Ticks before the dialog is active find nothing and wait for the
        // next one.
        connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen.directory = dialog->directory().absolutePath();
            seen.sidebar = dialog->sidebarUrls();
            dialog->reject();
        });
        poll.start();
        QtPrompter prompter;
        const QString chosen = prompter.openFileName(nullptr, QStringLiteral("Open List"), prefill);
        // QVERIFY leaves with a plain return, which a function returning Seen cannot contain; the
        // lambda gives it a void function to leave.
        [&] { QVERIFY(chosen.isEmpty()); }();
        return seen;
    }

    QString m_examples;
};

WORTELLO_TEST_MAIN(tst_openDialog)
#include "tst_openDialog.moc"
