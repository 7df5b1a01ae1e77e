/*
 * Checks the small information windows from outside: their texts and sizes, the colour of the
 * memory figures and the ways they close. Memory figures reach the about box through a callable
 * given to its constructor, so a test can script them and count the reads; one test asks the real
 * system instead. Windows that run modally are built by a factory stored in the data row, and
 * their closing is scripted before exec() is entered.
 */
#include "TestMain.h"

#include "ModalHelper.h"
#include "ui/frmAbout.h"
#include "ui/frmUmlautHelp.h"
#include "ui/frmUpdates.h"
#include "ui/modFormFunctions.h"
#include "version.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

constexpr qint64 MB = 1024 * 1024;
constexpr qint64 KB = 1024;

// A missing label comes back as text such as "<no lblTitle>", so the comparison fails with the
// name in its message instead of crashing on a null pointer.
QString labelText(const QWidget *window, const char *name)
{
    const auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

bool shownRed(const QWidget *window, const char *name)
{
    const auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
    return label->palette().color(QPalette::WindowText) == QColor(0xFF, 0x00, 0x00);
}

// Gives the scripted figures one after the other, the last one again when they run out.
struct ScriptedMemory
{
    QList<std::pair<qint64, qint64>> figures;
    int calls = 0;
    std::pair<qint64, qint64> operator()()
    {
        // With two figures, calls 0, 1 and 2 give indexes 0, 1 and 1. The list must hold at least
        // one figure, since an empty one would give index -1.
        const auto result = figures.at(std::min<qsizetype>(calls, figures.size() - 1));
        ++calls;
        return result;
    }
};

using Factory = std::function<QDialog *()>;

} // namespace

// Lets a Factory travel through a QVariant, which the data columns need. The macro specializes a
// Qt template and so must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Factory)

class TestInfoDialogs : public QObject
{
    Q_OBJECT

private slots:
    void aboutBoxShowsProgram();
    void memoryDisplay_data();
    void memoryDisplay();
    void refreshKeepsRed();
    void systemMemoryIsPlausible();
    void windowsOpenAndClose_data();
    void windowsOpenAndClose();
};

void TestInfoDialogs::aboutBoxShowsProgram()
{
    ScriptedMemory memory{{{512 * MB, 300 * MB}}};
    // std::ref makes the dialog call this very object. A copy would count its own calls, and the
    // check of memory.calls at the end would still see 0.
    frmAbout about(nullptr, std::ref(memory));

    QCOMPARE(about.windowTitle(), QStringLiteral("About Wortello"));
    QCOMPARE(about.size(), QSize(tw(6600), tw(4980)));
    QCOMPARE(labelText(&about, "lblTitle"), QStringLiteral("Wortello"));
    const QString version = QStringLiteral("Version %1.%2%3")
                                .arg(wortello::VersionMajor)
                                .arg(wortello::VersionMinor)
                                .arg(wortello::VersionRevision);
    QCOMPARE(labelText(&about, "lblVersion"), version);
    QCOMPARE(versionText(), version);
    QCOMPARE(labelText(&about, "lblDescription"),
             QStringLiteral("This program can help you memorize lists of German words and their "
                            "English translations. It is currently optimized for the German "
                            "language (checking for capitalization of nouns, etc.)"));
    QCOMPARE(labelText(&about, "lblUpdates"),
             QStringLiteral("If you would like to receive updated versions of this program free "
                            "of charge, send an email to"));
    QCOMPARE(labelText(&about, "lblUpdatesEmail"), QString::fromLatin1(UpdatesAddress));
    QVERIFY(about.findChild<QLabel *>(QStringLiteral("lblUpdatesEmail"))->font().bold());
    QCOMPARE(about.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(),
             QStringLiteral("System Memory"));
    auto *refresh = about.findChild<QPushButton *>(QStringLiteral("btnRefresh"));
    QCOMPARE(refresh->text(), QStringLiteral("&Refresh"));
    QCOMPARE(refresh->toolTip(), QStringLiteral("Refresh the memory display"));
    auto *ok = about.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QCOMPARE(ok->text(), QStringLiteral("&Ok"));
    QVERIFY(ok->isDefault());
    QCOMPARE(memory.calls, 1);
}

void TestInfoDialogs::memoryDisplay_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<QString>("totalText");
    QTest::addColumn<QString>("availableText");
    QTest::addColumn<bool>("red");

    // Red does not follow the free amount alone: 8 MB free is not red while 2048 MB is. The red
    // rows have 19.5 and 12.5 percent free, the others 45.8 percent or more.
    QTest::newRow("512mb, 100mb free") << 512 * MB << 100 * MB << "512mb" << "100mb" << true;
    QTest::newRow("16384kb stays in kb") << 16 * MB << 8 * MB << "16384kb" << "8192kb" << false;
    QTest::newRow("64mb, 30000kb free") << 64 * MB << 30000 * KB << "64mb" << "30000kb" << false;
    // The product is cut to 267890196 bytes, a hair under 255.48 MB, so the expected text depends
    // on rounding to two decimals. Whole amounts show no decimals.
    QTest::newRow("fraction of a megabyte")
        << qint64(255.48 * MB) << 200 * MB << "255.48mb" << "200mb" << false;
    // Both figures go past a signed 32-bit integer, whose greatest value is 2147483647: 2048 MB is
    // 2147483648 bytes.
    QTest::newRow("64-bit figures") << 16384 * MB << 2048 * MB << "16384mb" << "2048mb" << true;
}

void TestInfoDialogs::memoryDisplay()
{
    QFETCH(qint64, total);
    QFETCH(qint64, available);
    QFETCH(QString, totalText);
    QFETCH(QString, availableText);
    QFETCH(bool, red);

    ScriptedMemory memory{{{total, available}}};
    frmAbout about(nullptr, std::ref(memory));
    QCOMPARE(labelText(&about, "lblTotalPhys"), totalText);
    QCOMPARE(labelText(&about, "lblAvailPhys"), availableText);
    QCOMPARE(shownRed(&about, "lblAvailPhys"), red);
    QVERIFY(!shownRed(&about, "lblTotalPhys"));
}

void TestInfoDialogs::refreshKeepsRed()
{
    // 400 of 512 MB is 78 percent free, far above the shares that a fresh box shows in red. The
    // text follows the second reading, but the red set by the first one stays.
    ScriptedMemory memory{{{512 * MB, 100 * MB}, {512 * MB, 400 * MB}}};
    frmAbout about(nullptr, std::ref(memory));
    QVERIFY(shownRed(&about, "lblAvailPhys"));

    about.findChild<QPushButton *>(QStringLiteral("btnRefresh"))->click();
    QCOMPARE(memory.calls, 2);
    QCOMPARE(labelText(&about, "lblAvailPhys"), QStringLiteral("400mb"));
    QVERIFY(shownRed(&about, "lblAvailPhys"));
}

// Reads the real machine, so the checks are limited to bounds that hold whatever memory it has.
void TestInfoDialogs::systemMemoryIsPlausible()
{
    const auto [total, available] = systemMemory();
    QVERIFY(total > 0);
    QVERIFY(available >= 0);
    QVERIFY(available <= total);
}

void TestInfoDialogs::windowsOpenAndClose_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key"); // how the window is closed; 0: its button

    // Zero figures keep these rows independent of the machine's memory. Each row calls its factory
    // anew, so no window is shared between rows.
    const Factory about = [] { return new frmAbout(nullptr, [] { return std::pair<qint64, qint64>(0, 0); }); };
    const Factory umlauts = [] { return new frmUmlautHelp; };
    const Factory updates = [] { return new frmUpdates; };
    const QString umlautText = QStringLiteral(
        "To type the umlauted characters, hold down ALT while you press the letter you want. For "
        "example, to type \u00fc, press ALT+u. To type \u00dc, press ALT+SHIFT+u. To get \u00df, "
        "press ALT+s.");
    const QString updatesText = QStringLiteral(
        "If you would like to receive updated versions of this program free of charge, send and "
        "email to:");

    // Sizes stand in the units that tw() converts; the test does the conversion. An empty text
    // skips the lblInfo check. The button is given by object name here and by caption in the other
    // windows' rows.
    QTest::newRow("about, Ok") << about << "About Wortello" << QSize(6600, 4980) << QString()
                               << "cmdOK" << 0;
    QTest::newRow("about, Enter") << about << "About Wortello" << QSize(6600, 4980) << QString()
                                  << "cmdOK" << int(Qt::Key_Return);
    QTest::newRow("about, Esc") << about << "About Wortello" << QSize(6600, 4980) << QString()
                                << "cmdOK" << int(Qt::Key_Escape);
    QTest::newRow("special characters, Ok") << umlauts << "Special Characters" << QSize(3630, 2070)
                                            << umlautText << "Ok" << 0;
    QTest::newRow("special characters, Enter") << umlauts << "Special Characters"
                                               << QSize(3630, 2070) << umlautText << "Ok"
                                               << int(Qt::Key_Return);
    QTest::newRow("updates, Ok") << updates << "Program Updates" << QSize(3330, 1905) << updatesText
                                 << "&Ok" << 0;
    QTest::newRow("updates, Enter") << updates << "Program Updates" << QSize(3330, 1905)
                                    << updatesText << "&Ok" << int(Qt::Key_Return);
}

void TestInfoDialogs::windowsOpenAndClose()
{
    QFETCH(Factory, make);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(int, key);

    std::unique_ptr<QDialog> window(make());
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->size(), QSize(tw(size.width()), tw(size.height())));
    if (!text.isEmpty())
        QCOMPARE(labelText(window.get(), "lblInfo"), text);
    if (window->objectName() == QLatin1String("frmUpdates"))
        QCOMPARE(labelText(window.get(), "lblEmail"), QString::fromLatin1(UpdatesAddress));

    QPushButton *close = nullptr;
    // Matches by object name or by caption. "&Ok" and "Ok" are different captions, as the mnemonic
    // sign belongs to the text.
    for (QPushButton *candidate : window->findChildren<QPushButton *>()) {
        if (candidate->objectName() == button || candidate->text() == button)
            close = candidate;
    }
    QVERIFY(close);
    QVERIFY(close->isDefault());

    ModalHelper helper;
    bool closed = false;
    // Must be set up before exec(), which blocks: the handler runs from inside its event loop. If
    // the scripted key or click leaves the window open, rejectModal() ends it, so the test fails
    // on closed instead of hanging.
    helper.expect(window->objectName(), [close, key, &closed](QWidget *shown) {
        if (key)
            QTest::keyClick(shown, Qt::Key(key));
        else
            close->click();
        closed = !shown->isVisible();
        if (!closed)
            rejectModal(shown);
    });
    window->exec();
    QVERIFY(helper.wasHandled(window->objectName()));
    QVERIFY(closed);
}

WORTELLO_TEST_MAIN(TestInfoDialogs)
#include "tst_infoDialogs.moc"
