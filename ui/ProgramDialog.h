#pragma once

#include <QDialog>

// The base of the program's own dialogs: a title bar with a close box and no minimise or
// maximise button, the icon of the window that opens it, and a place in the middle of that
// window (or of the screen) the first time it is shown. Controls are placed in twips (tw,
// twRect); a fixed dialog fixes its inner area with setFixedTwips.
class ProgramDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Border {
        FixedDialog, // fixed, with the thin frame a system gives its dialogs
        Fixed,       // fixed, with the plain frame
        Sizable,     // the learner may drag the plain frame
    };
    enum class Place { OnOwner, OnScreen };

    explicit ProgramDialog(QWidget *parent, Border border, Place place = Place::OnOwner);

    // Fixes the inner area to the size in twips.
    void setFixedTwips(double width, double height);

    // The least width of a window whose title bar shows the whole title: the title in the title
    // bar's type, with room for the icon and the close box.
    static int widthForTitle(const QString &title);

protected:
    // Centres the window the first time it is shown, once its size is final; from then on it
    // stays wherever the learner moves it.
    void showEvent(QShowEvent *event) override;

private:
    Place m_place;
    bool m_placed = false;
};
