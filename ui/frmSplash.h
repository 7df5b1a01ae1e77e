#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QTimer;

// The window shown while the program starts without a list. It closes after four seconds, on
// any key, or on a click on its background.
class frmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);

    static constexpr int ClientWidth = 5925;
    static constexpr int ClientHeight = 3855;
    static constexpr int Interval = 4000;

    // "Version " + major + "." + minor + revision: 3.1.2 reads Version 3.12.
    static QString versionText(int major, int minor, int revision);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void closeSplash();

    QFrame *Frame1;
    QTimer *Timer1;
};
