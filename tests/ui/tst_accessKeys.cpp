// No two entries of one menu, and no two controls a window shows together, answer to the same
// access key (Alt and the letter after the '&'), in English and in German: a learner who works
// by keyboard reaches each of them with its own key. The titles of a menu bar are a group of
// their own. What is shown together is what the window shows in one state: each state of a
// window is a row of its own, and the controls hidden in it (Start and End sharing a place, the
// pages of a tab behind the one in front) take no part.

#include "everyWindow.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

#include <optional>

namespace {

// One group of texts whose keys must differ, named for the message.
struct Group
{
    QString name;
    QStringList texts;
};

QString keyOf(const QString &text)
{
    return QKeySequence::mnemonic(text).toString(QKeySequence::PortableText);
}

// "Alt+S: '&Start Test' and '&Save'" for each key two texts of the group share.
QStringList clashesIn(const Group &group)
{
    QMap<QString, QStringList> byKey;
    for (const QString &text : group.texts) {
        if (const QString key = keyOf(text); !key.isEmpty())
            byKey[key].append(text);
    }
    QStringList clashes;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1)
            clashes.append(QStringLiteral("%1, %2: '%3'").arg(group.name, it.key(),
                                                             it.value().join(QStringLiteral("' and '"))));
    }
    return clashes;
}

QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        if (action->isVisible() && !action->isSeparator() && !action->text().isEmpty())
            texts.append(action->text());
    }
    return texts;
}

// The menu bar's titles, and each menu's entries (submenus and context menus included).
QList<Group> menuGroups(QWidget *window)
{
    QList<Group> groups;
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        groups.append({window->objectName() + QStringLiteral(" menu bar"), actionTexts(bar->actions())});
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        const QString title = menu->title().isEmpty() ? menu->objectName() : menu->title();
        groups.append({window->objectName() + QStringLiteral(" menu ") + title,
                       actionTexts(menu->actions())});
    }
    return groups;
}

// The controls with an access key the window shows now: buttons, check boxes, radio buttons,
// group boxes, labels with a buddy, and the titles of the tabs shown.
Group shownControls(QWidget *window, const QString &name)
{
    Group group{name, {}};
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window || !widget->isVisibleTo(window))
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            group.texts.append(button->text());
        else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            group.texts.append(box->title());
        else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
            group.texts.append(label->text());
        else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                group.texts.append(tabs->tabText(tab));
        }
    }
    return group;
}

// The window's controls as each page of its tabs shows them, one page at a time.
QList<Group> controlGroups(QWidget *window)
{
    const QString name = window->objectName() + QStringLiteral(" controls");
    QList<Group> groups;
    const QList<QTabWidget *> tabWidgets = window->findChildren<QTabWidget *>();
    if (tabWidgets.isEmpty())
        return {shownControls(window, name)};
    for (QTabWidget *tabs : tabWidgets) {
        const int front = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            groups.append(shownControls(window, name + QStringLiteral(", page ") + tabs->tabText(page)));
        }
        tabs->setCurrentIndex(front);
    }
    return groups;
}

QStringList clashesOf(QWidget *window)
{
    QStringList clashes;
    for (const Group &group : menuGroups(window) + controlGroups(window))
        clashes += clashesIn(group);
    return clashes;
}

} // namespace

class TestAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearSettings(); }

    void keysOfAGroup_data();
    void keysOfAGroup();
    void noKeyIsShared_data();
    void noKeyIsShared();
};

void TestAccessKeys::keysOfAGroup_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("clashes");

    QTest::newRow("different keys") << QStringList{"&Open", "&Save", "E&xit"} << QStringList{};
    QTest::newRow("same key in another case")
        << QStringList{"&Start Test", "&save"} << QStringList{"g, Alt+S: '&Start Test' and '&save'"};
    QTest::newRow("doubled ampersand is no key")
        << QStringList{"Salt && Pepper", "&Pepper"} << QStringList{};
    QTest::newRow("the key after a doubled ampersand")
        << QStringList{"A && &B", "&Bold"} << QStringList{"g, Alt+B: 'A && &B' and '&Bold'"};
    QTest::newRow("texts without a key") << QStringList{"Close", "Cancel"} << QStringList{};
    QTest::newRow("umlaut keys")
        << QStringList{"&Ändern", "&ändern"} << QStringList{"g, Alt+Ä: '&Ändern' and '&ändern'"};
}

void TestAccessKeys::keysOfAGroup()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, clashes);
    QCOMPARE(clashesIn({QStringLiteral("g"), texts}), clashes);
}

void TestAccessKeys::noKeyIsShared_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("german");
    for (const QString &name : EveryWindow::names()) {
        QTest::newRow(qPrintable(name + QStringLiteral(", English"))) << name << false;
        QTest::newRow(qPrintable(name + QStringLiteral(", German"))) << name << true;
    }
}

void TestAccessKeys::noKeyIsShared()
{
    QFETCH(QString, window);
    QFETCH(bool, german);
    std::optional<EveryWindow::GermanTexts> texts;
    if (german)
        texts.emplace();
    QStringList clashes;
    bool opened = false;
    EveryWindow::open(window, [&](QWidget *shown) {
        opened = true;
        clashes = clashesOf(shown);
    });
    QVERIFY(opened);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

WORTELLO_TEST_MAIN(TestAccessKeys)
#include "tst_accessKeys.moc"
