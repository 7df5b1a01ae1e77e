#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QListWidget;

// Two list controls, German and English, showing the two sides of the same rows. After every
// user action both stand on the same selected row and the same top row:
//  - mirror step (A to B): B's selected row becomes A's, then A's top row becomes B's;
//  - scroll step: when one list scrolls, the other's top row follows.
// Which events run the mirror step depends on the window.
class PairedLists : public QObject
{
    Q_OBJECT
public:
    enum class Mode {
        Editor,  // single selection; press, release and selection change
        Extract, // German list extended selection, English list disabled; current row mirrored
        Finder,  // single selection; press, release and selection change
        Review,  // single selection; press, release and keys, not selection changes by commands
    };

    PairedLists(QListWidget *german, QListWidget *english, Mode mode, QObject *parent = nullptr);

    // Replaces every row; no row is selected and both lists show the first row on top.
    void setRows(const QStringList &german, const QStringList &english);
    // Appends rows at the end; the selection stays.
    void appendRows(const QStringList &german, const QStringList &english);
    // Row changes of a single pair; none of them selects anything (the caller does).
    void insertRow(int row, const QString &german, const QString &english);
    void removeRow(int row);
    void setRowTexts(int row, const QString &german, const QString &english);
    int count() const;

    // Selects the row in the German list as a command would (-1: none), mirror step included.
    void selectRow(int row);
    int selectedRow() const;
    int topRow(const QListWidget *list) const;
    void setTopRow(QListWidget *list, int row);

    // Runs between the two assignments of every mirror step (the editor fills its boxes here).
    void setMirrorHook(std::function<void()> hook) { m_hook = std::move(hook); }

    QListWidget *german() const { return m_german; }
    QListWidget *english() const { return m_english; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mirror(QListWidget *from, QListWidget *to);
    void selectionChanged(QListWidget *from, QListWidget *to);
    void scrolled(QListWidget *from, QListWidget *to);
    void alignTopRows();
    QListWidget *partnerOf(const QListWidget *list) const;
    QListWidget *listOf(const QObject *watched) const;

    QListWidget *m_german;
    QListWidget *m_english;
    const QObject *m_germanViewport;
    const QObject *m_englishViewport;
    Mode m_mode;
    bool m_busy = false;
    QListWidget *m_pressed = nullptr; // the list under a mouse button held down
    std::function<void()> m_hook;
};
