/*
 * Drives the article dialog as a user at the keyboard would: it is shown and made active, keys go
 * to its list, and Return closes it. The data rows pair key sequences with the article they must
 * leave chosen, an empty string meaning no choice. A second test measures the dialog's width and
 * centring.
 */
#include "TestMain.h"

#include "ui/frmArticle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QListWidget>

namespace {

QListWidget *articles(const QWidget *dialog)
{
    return dialog->findChild<QListWidget *>(QStringLiteral("lstArticle"));
}

QString selected(const QListWidget *list)
{
    // Asks for the selection and not the current item, since a list can have a current item with
    // nothing selected.
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? QStringLiteral("(none)") : items.first()->text();
}

} // namespace

class TestChooseArticle : public QObject
{
    Q_OBJECT

private slots:
    void keysChooseFromTheFirstArticle_data();
    void keysChooseFromTheFirstArticle();
    void wideEnoughForItsTitle();
};

void TestChooseArticle::keysChooseFromTheFirstArticle_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("chosen");

    using K = QList<int>;
    QTest::newRow("first Down") << K{Qt::Key_Down} << "der";
    QTest::newRow("first Up") << K{Qt::Key_Up} << "der";
    QTest::newRow("Down twice") << K{Qt::Key_Down, Qt::Key_Down} << "die";
    QTest::newRow("Down three times") << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "das";
    // The first Down lands on "der" instead of stepping past it, the second moves to "die", and Up
    // goes back to "der".
    QTest::newRow("Down, Down, Up") << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << "der";
    QTest::newRow("no key") << K{} << "";
}

void TestChooseArticle::keysChooseFromTheFirstArticle()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosen);

    frmArticle dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Keyboard focus needs an active window, so the focus check below has to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QListWidget *list = articles(&dialog);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(selected(list), QStringLiteral("(none)"));

    for (int key : keys)
        QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(selected(list), chosen.isEmpty() ? QStringLiteral("(none)") : chosen);

    // Enter takes the row the keys chose.
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.article(), chosen);
}

void TestChooseArticle::wideEnoughForItsTitle()
{
    frmArticle dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose Article"));
    // The title in the title bar's type, and beside it the icon and the close box.
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    QVERIFY2(dialog.width() >= title.horizontalAdvance(dialog.windowTitle()) + 3 * title.height(),
             qPrintable(QString::number(dialog.width())));
    // The list and the button stand in the middle of the wider window.
    const int middle = dialog.rect().center().x();
    // QRect::center() rounds down, so centred widgets may differ by a pixel: width 100 gives 49,
    // width 101 gives 50.
    QVERIFY(qAbs(articles(&dialog)->geometry().center().x() - middle) <= 1);
    const auto *ok = dialog.findChild<QWidget *>(QStringLiteral("btnOk"));
    QVERIFY(qAbs(ok->geometry().center().x() - middle) <= 1);
}

WORTELLO_TEST_MAIN(TestChooseArticle)
#include "tst_chooseArticle.moc"
