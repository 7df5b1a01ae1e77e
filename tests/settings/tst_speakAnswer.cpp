/*
 * Checks how a stored text turns into the on/off choice for speaking the answer, and how saving
 * the choice writes it back. The reading test plants its texts through modRegistry, so the reader
 * is tested apart from the writer; the saving test goes through the writer and then looks at the
 * settings file itself. Settings are cleared before each row, so no row sees the value of the one
 * before.
 */
#include "TestMain.h"

#include "settings/modRegistry.h"
#include "settings/modSpeakAnswer.h"

#include <QFile>

namespace {
const QString App = QString::fromLatin1(AppKeyPath);
}

class TestSpeakAnswer : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearSettings(); }
    void readsTheStoredChoice_data();
    void readsTheStoredChoice();
    void savedBesideTheTestOptions();
};

void TestSpeakAnswer::readsTheStoredChoice_data()
{
    QTest::addColumn<QString>("stored"); // "-" for no value at all
    QTest::addColumn<bool>("on");

    QTest::newRow("none stored: off") << "-" << false;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("true in small letters") << "true" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("Yes is no Boolean here") << "Yes" << false;
    QTest::newRow("True with a space") << "True " << false;
    QTest::newRow("empty") << "" << false;
}

void TestSpeakAnswer::readsTheStoredChoice()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    // A "-" row writes nothing, so the setting is absent after init(); the "empty" row does write,
    // which keeps absent and empty apart.
    if (stored != u"-")
        QVERIFY(modRegistry::saveSetting(RegistryRoot::LocalMachine, App,
                                         QStringLiteral("SpeakAnswer"), stored)
                    .ok());
    QCOMPARE(modSpeakAnswer::speakAnswer(), on);
}

void TestSpeakAnswer::savedBesideTheTestOptions()
{
    QVERIFY(modSpeakAnswer::saveSpeakAnswer(true).ok());
    QVERIFY(modSpeakAnswer::speakAnswer());
    QFile file(modRegistry::settingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Pins the spelling in the file: the reader also takes "true", so reading back alone would not
    // notice a small letter.
    QVERIFY(file.readAll().contains("SpeakAnswer=True"));
    file.close();
    QVERIFY(modSpeakAnswer::saveSpeakAnswer(false).ok());
    QVERIFY(!modSpeakAnswer::speakAnswer());
    QCOMPARE(modRegistry::getSetting(RegistryRoot::LocalMachine, App, QStringLiteral("SpeakAnswer"),
                                     QString()),
             QStringLiteral("False"));
}

WORTELLO_GUILESS_TEST_MAIN(TestSpeakAnswer)
#include "tst_speakAnswer.moc"
