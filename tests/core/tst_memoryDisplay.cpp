/*
 * Checks how modMemoryDisplay turns two byte counts, total and available memory, into texts in kb
 * or mb and a flag for low memory. The table sits mainly on the limits where the unit or the flag
 * changes. Since the texts follow QLocale's default, which the whole process shares, the tests set
 * it first and put it back afterwards.
 */
#include "TestMain.h"

#include "core/modMemoryDisplay.h"

#include <QLocale>

namespace {
// The 64-bit type carries through the products, so 6 * GB does not overflow.
constexpr qint64 KB = 1024;
constexpr qint64 MB = 1024 * KB;
constexpr qint64 GB = 1024 * MB;
}

class TestMemoryDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void display_data();
    void display();
    void decimalSeparatorOfTheUser();
};

void TestMemoryDisplay::initTestCase()
{
    // The figures follow the user's number format; the table is written for a point.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestMemoryDisplay::cleanupTestCase()
{
    QLocale::setDefault(QLocale::system());
}

void TestMemoryDisplay::display_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<QString>("totalText");
    QTest::addColumn<QString>("availableText");
    QTest::addColumn<bool>("low");

    QTest::newRow("512 mb with 100 free: both in mb, low")
        << 512 * MB << 100 * MB << "512mb" << "100mb" << true;
    QTest::newRow("16 mb: both in kb")
        << 16 * MB << 8 * MB << "16384kb" << "8192kb" << false;
    // Each figure picks its own unit: 65536 kb is above the total's limit of 18000, but 30000 kb
    // is below the 40000 for available memory.
    QTest::newRow("64 mb with 30000 kb free: available in kb")
        << 64 * MB << 30000 * KB << "64mb" << "30000kb" << false;
    QTest::newRow("total at 18000 kb stays in kb")
        << 18000 * KB << 18000 * KB << "18000kb" << "18000kb" << false;
    // 18001 / 1024 is 17.579, shown as 17.58.
    QTest::newRow("total just above 18000 kb in mb")
        << 18001 * KB << 18001 * KB << "17.58mb" << "18001kb" << false;
    QTest::newRow("available at 40000 kb stays in kb")
        << 100 * MB << 40000 * KB << "100mb" << "40000kb" << false;
    QTest::newRow("available just above 40000 kb in mb")
        << 100 * MB << 40001 * KB << "100mb" << "39.06mb" << false;
    QTest::newRow("two decimal places") << qint64(267889951) << 200 * MB << "255.48mb" << "200mb"
                                        << false;
    // The extra 5243 bytes make 1000.005 mb, just enough to round up. Counting from whole
    // kilobytes would give 1000.0049 and lose it, so megabytes must come from the bytes.
    QTest::newRow("third decimal rounds the second up") << 1000 * MB + 5 * MB / 1000 + 1 << 500 * MB
                                             << "1000.01mb" << "500mb" << false;
    QTest::newRow("part of a kilobyte is dropped")
        << 16 * MB + 1023 << 8 * MB + 512 << "16384kb" << "8192kb" << false;
    // Low means strictly less than a quarter.
    QTest::newRow("exactly a quarter free is not low")
        << 64 * GB << 16 * GB << "65536mb" << "16384mb" << false;
    // A quarter of 400001 is 100000.25, so 100000 is low. Integer division would give 100000 and
    // miss it.
    QTest::newRow("a quarter with a fraction is more than its whole part")
        << qint64(400001) << qint64(100000) << "390kb" << "97kb" << true;
    QTest::newRow("beyond 32 bits") << 6 * GB << GB << "6144mb" << "1024mb" << true;
    QTest::newRow("nothing free") << 8 * GB << qint64(0) << "8192mb" << "0kb" << true;
}

void TestMemoryDisplay::display()
{
    QFETCH(qint64, total);
    QFETCH(qint64, available);
    QFETCH(QString, totalText);
    QFETCH(QString, availableText);
    QFETCH(bool, low);

    const MemoryDisplay shown = modMemoryDisplay::memoryDisplay(total, available);
    QCOMPARE(shown.total, totalText);
    QCOMPARE(shown.available, availableText);
    QCOMPARE(shown.availableLow, low);
}

void TestMemoryDisplay::decimalSeparatorOfTheUser()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const MemoryDisplay shown = modMemoryDisplay::memoryDisplay(qint64(267889951), 130560 * KB);
    // Reset before the comparisons, because a failing QCOMPARE leaves the function at once and the
    // German format would stay set.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(shown.total, QStringLiteral("255,48mb"));
    // 130560 / 1024 is 127.5; no zero is added to fill the second decimal place.
    QCOMPARE(shown.available, QStringLiteral("127,5mb"));
}

WORTELLO_GUILESS_TEST_MAIN(TestMemoryDisplay)
#include "tst_memoryDisplay.moc"
