/*
 * Checks the daily count of new cards against the settings store, from both sides. The table rows
 * put raw text in through modRegistry, past the bounds that saving applies, and read it back as a
 * number. The other test saves through modNewCardsPerDay and looks at the result in the store and
 * in the file.
 */
#include "TestMain.h"

#include "settings/modNewCardsPerDay.h"
#include "settings/modRegistry.h"

#include <QFile>

namespace {
const QString App = QString::fromLatin1(AppKeyPath);
}

class TestNewCardsPerDay : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row too, so the "-" row finds no value left by another.
    void init() { clearSettings(); }
    void readsTheStoredNumber_data();
    void readsTheStoredNumber();
    void savedBesideTheTestOptions();
};

void TestNewCardsPerDay::readsTheStoredNumber_data()
{
    QTest::addColumn<QString>("stored"); // "-" for no value at all
    QTest::addColumn<int>("count");

    QTest::newRow("none stored: 20") << "-" << 20;
    QTest::newRow("a number") << "35" << 35;
    QTest::newRow("none at all a day") << "0" << 0;
    QTest::newRow("the largest") << "9999" << 9999;
    // One past the largest gives the default 20, not 9999: reading doesn't clamp.
    QTest::newRow("too large") << "10000" << 20;
    QTest::newRow("negative") << "-1" << 20;
    QTest::newRow("not a number") << "many" << 20;
    QTest::newRow("a fraction") << "2.5" << 20;
    QTest::newRow("empty") << "" << 20;
}

void TestNewCardsPerDay::readsTheStoredNumber()
{
    QFETCH(QString, stored);
    QFETCH(int, count);
    // Skipping the save keeps a missing value apart from the stored empty text of the last row.
    if (stored != u"-")
        QVERIFY(modRegistry::saveSetting(RegistryRoot::LocalMachine, App,
                                         QStringLiteral("NewCardsPerDay"), stored)
                    .ok());
    QCOMPARE(modNewCardsPerDay::newCardsPerDay(), count);
}

void TestNewCardsPerDay::savedBesideTheTestOptions()
{
    QVERIFY(modNewCardsPerDay::saveNewCardsPerDay(7).ok());
    QCOMPARE(modNewCardsPerDay::newCardsPerDay(), 7);
    QCOMPARE(modRegistry::getSetting(RegistryRoot::LocalMachine, App,
                                     QStringLiteral("NewCardsPerDay"), QString()),
             QStringLiteral("7"));
    QFile file(modRegistry::settingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("NewCardsPerDay=7"));
    // Out of range is kept at the nearest bound.
    QVERIFY(modNewCardsPerDay::saveNewCardsPerDay(-3).ok());
    // A stored "-3" would read as 20, so 0 shows that saving did the clamping.
    QCOMPARE(modNewCardsPerDay::newCardsPerDay(), 0);
}

WORTELLO_GUILESS_TEST_MAIN(TestNewCardsPerDay)
#include "tst_newCardsPerDay.moc"
