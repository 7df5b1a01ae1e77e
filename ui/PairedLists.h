#pragma once

#include <QObject>
#include <functional>

class QListView;
class QModelIndex;
class WordListModel;

// Two list views, German and English, showing the two columns of one WordListModel, each view
// through a one-column model of its own (list->model() holds only that list's entries, row for
// row with the shared model). After every user action both stand on the same selected row and
// the same top row:
//  - mirror step (A to B): B's selected row becomes A's, then A's top row becomes B's;
//  - scroll step: when one list scrolls, the other's top row follows.
// Which events run the mirror step depends on the window. Rows come and go through the model;
// while it changes them nothing is mirrored, and afterwards both lists show the same top row.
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

    // The model stays the caller's and must outlive the pairing.
    PairedLists(QListView *german, QListView *english, WordListModel *rows, Mode mode,
                QObject *parent = nullptr);

    int count() const;

    // Selects the row in the German list as a command would (-1: none), mirror step included.
    void selectRow(int row);
    int selectedRow() const;
    int topRow(const QListView *list) const;
    void setTopRow(QListView *list, int row);

    // Runs between the two assignments of every mirror step (the editor fills its boxes here).
    void setMirrorHook(std::function<void()> hook) { m_hook = std::move(hook); }

    QListView *german() const { return m_german; }
    QListView *english() const { return m_english; }
    WordListModel *rows() const { return m_rows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QModelIndex indexIn(const QListView *list, int row) const;
    int selectedRowOf(const QListView *list) const;
    void mirror(QListView *from, QListView *to);
    void selectionChanged(QListView *from, QListView *to);
    void scrolled(QListView *from, QListView *to);
    void alignTopRows();
    QListView *partnerOf(const QListView *list) const;
    QListView *listOf(const QObject *watched) const;

    QListView *m_german;
    QListView *m_english;
    WordListModel *m_rows;
    const QObject *m_germanViewport;
    const QObject *m_englishViewport;
    Mode m_mode;
    bool m_busy = false;
    QListView *m_pressed = nullptr; // the list under a mouse button held down
    std::function<void()> m_hook;
};
