#pragma once

#include <QColor>
#include <QLabel>
#include <QLineF>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

// A straight line drawn over its parent, with end points in twips of the parent and a border
// width in pixels. It covers the parent and lets the mouse through.
class LineControl : public QWidget
{
    Q_OBJECT
public:
    explicit LineControl(QWidget *parent);

    void setEnds(const QLineF &twips);
    QLineF ends() const { return m_ends; }
    void setBorderWidth(int pixels);
    int borderWidth() const { return m_borderWidth; }
    void setColour(const QColor &colour);
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void coverParent();

    QLineF m_ends;
    int m_borderWidth = 1;
    QColor m_colour;
};

// A picture on the window that reports a click (press and release over it) while enabled.
class ImageControl : public QLabel
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// The prompt of the main window: a one-line label that cuts a prompt too long for it with "…"
// (again whenever its size or font changes) and keeps the whole prompt in its tooltip.
class PromptLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PromptLabel(QWidget *parent);

    void setPrompt(const QString &prompt);
    QString prompt() const { return m_prompt; }
    void clearPrompt() { setPrompt(QString()); }

signals:
    // A prompt is shown, or the prompt is cleared (empty).
    void promptChanged(const QString &prompt);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();

    QString m_prompt;
};

// A number on the main window. A screen reader reads its accessible name, which says what the
// number is with the number after it ("Correct answers: 3"), since the number alone says little.
void nameCount(QLabel *count, const QString &what);
// Shows the text and keeps the name in step; `spoken` is the number as it goes into the name,
// when the text shown has more around it ("5 remaining").
void showCount(QLabel *count, const QString &text, const QString &spoken);
inline void showCount(QLabel *count, const QString &text) { showCount(count, text, text); }

// A push button with a picture drawn behind its caption.
class PictureButton : public QPushButton
{
    Q_OBJECT
public:
    PictureButton(const QString &caption, const QPixmap &picture, QWidget *parent);
    QPixmap picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

// The main window's client area: the background photo drawn unscaled from the top left corner,
// or the plain window colour without it.
class PhotoPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PhotoPanel(QWidget *parent);
    void setPhoto(const QPixmap &photo);
    QPixmap photo() const { return m_photo; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_photo;
};
