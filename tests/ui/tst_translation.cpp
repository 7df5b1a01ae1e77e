/*
 * Checks that dialog texts pass through an installed translator, which shows as square brackets
 * round the text. The translator is in place before a test builds its dialog, and the test then
 * reads the finished widgets, where a text that bypassed the lookup would lack its brackets.
 */
#include "MarkingTranslator.h"
#include "TestMain.h"
#include "TestStates.h"

#include "core/TestState.h"
#include "ui/frmAbout.h"
#include "ui/frmTestMode.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function; if the install fails, that function's body is not run.
    void init() { QVERIFY(QCoreApplication::installTranslator(&m_translator)); }
    void cleanup() { QCoreApplication::removeTranslator(&m_translator); }
    void windowTextsAreLookedUp();
    void textsMadeOutsideTheWindowAreLookedUp();

private:
    MarkingTranslator m_translator;
};

void TestTranslation::windowTextsAreLookedUp()
{
    TestState state = firstStart(24);
    frmTestMode dialog(state);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("[Configure Test]"));
    QCOMPARE(dialog.findChild<QRadioButton *>(QStringLiteral("optModePractice"))->text(),
             QStringLiteral("[Practice Mode]"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->toolTip(),
             QStringLiteral("[Close without saving changes]"));

    frmAbout about;
    // Pattern and name are looked up separately, so the brackets nest: "[About [Wortello]]".
    QCOMPARE(about.windowTitle(), QStringLiteral("[About %1]").arg(QStringLiteral("[Wortello]")));
}

void TestTranslation::textsMadeOutsideTheWindowAreLookedUp()
{
    // The mode's description and the word count come from the test settings, not the window.
    TestState state = firstStart(24);
    frmTestMode dialog(state);
    const auto *info = dialog.findChild<QLabel *>(QStringLiteral("lblInfo"));
    // Only the outer brackets are checked, so the description can be reworded without failing this
    // test.
    QVERIFY2(info->text().startsWith(u'[') && info->text().endsWith(u']'), qPrintable(info->text()));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblNumWords"))->text(),
             QStringLiteral("[24 words in list]"));
}

WORTELLO_TEST_MAIN(TestTranslation)
#include "tst_translation.moc"
