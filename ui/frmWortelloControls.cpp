/*
 * Draws the main window's own widgets and keeps what a screen reader hears in step with what they
 * show. Setters store a value and request a repaint, and the paint handlers draw from the stored
 * values alone. The line and the prompt also respond to size changes: the line copies its parent's
 * rectangle, the prompt is cut again from its full text. Counts are plain labels that carry their
 * description with them as a property.
 */
#include "ui/frmWortelloControls.h"

#include "ui/modFormFunctions.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>

namespace {
const char CountNameProperty[] = "countName";
}

void nameCount(QLabel *count, const QString &what)
{
    count->setProperty(CountNameProperty, what);
    // Passing the current text back builds the accessible name at once, before any new count
    // arrives.
    showCount(count, count->text());
}

void showCount(QLabel *count, const QString &text, const QString &spoken)
{
    count->setText(text);
    const QString what = count->property(CountNameProperty).toString();
    // With nothing to speak, the name is the description alone, with no dangling colon.
    count->setAccessibleName(spoken.isEmpty() ? what : what + QStringLiteral(": ") + spoken);
}

PromptLabel::PromptLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAccessibleName(tr("Word asked"));
    setAccessibleDescription(tr("The word to translate"));
}

void PromptLabel::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    // A tooltip that looks like markup is drawn as markup; escaped, it shows the prompt as typed.
    setToolTip(prompt.isEmpty() ? QString() : Qt::convertFromPlainText(prompt, Qt::WhiteSpaceNormal));
    // The prompt itself is what a screen reader should say; without one, what the label is for.
    setAccessibleName(prompt.isEmpty() ? tr("Word asked") : prompt);
    elide();
    // Sent last, so a receiver finds the prompt, tooltip and visible text already updated.
    emit promptChanged(prompt);
}

void PromptLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void PromptLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        elide();
}

void PromptLabel::elide()
{
    // Cuts from the stored prompt, not from the text on show, so letters lost in a narrow label
    // return when it widens.
    const QString shown = fontMetrics().elidedText(m_prompt, Qt::ElideRight, contentsRect().width());
    if (shown != text())
        setText(shown);
}

LineControl::LineControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // The parent must not be null: its resize events reach this widget only through the filter,
    // and the call below takes the size it already has.
    parent->installEventFilter(this);
    coverParent();
}

void LineControl::setEnds(const QLineF &twips)
{
    m_ends = twips;
    update();
}

void LineControl::setBorderWidth(int pixels)
{
    m_borderWidth = pixels;
    update();
}

void LineControl::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void LineControl::coverParent()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

bool LineControl::eventFilter(QObject *watched, QEvent *event)
{
    // Follows the parent's size, which changes with the display size.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        coverParent();
    return QWidget::eventFilter(watched, event);
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(m_colour, m_borderWidth);
    // A flat cap ends the line exactly at its end points; Qt's default square cap would add half
    // the border width at each end.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const QLineF pixels(m_ends.p1() / TwipsPerPixel, m_ends.p2() / TwipsPerPixel);
    // A one-pixel line lies on the pixel row it names, not across two rows.
    const qreal offset = (m_borderWidth % 2) ? 0.5 : 0.0;
    painter.drawLine(pixels.translated(0, offset));
}

ImageControl::ImageControl(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held clears the flag, so that click is
    // dropped.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    // Worked out before the flag is reset, and signalled only after the label has handled the
    // release.
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click && isEnabled())
        emit clicked();
}

PictureButton::PictureButton(const QString &caption, const QPixmap &picture, QWidget *parent)
    : QPushButton(caption, parent), m_picture(picture)
{
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (!m_picture.isNull()) {
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.setOpacity(isEnabled() ? 1.0 : 0.45);
        painter.drawPixmap(area, m_picture);
        // Full opacity again, or the caption of a disabled button would be dimmed along with its
        // picture.
        painter.setOpacity(1.0);
    }
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

PhotoPanel::PhotoPanel(QWidget *parent) : QWidget(parent)
{
    // Qt fills the panel with its window colour before each paint, so painting without a photo can
    // simply return.
    setAutoFillBackground(true);
}

void PhotoPanel::setPhoto(const QPixmap &photo)
{
    m_photo = photo;
    update();
}

void PhotoPanel::paintEvent(QPaintEvent *)
{
    if (m_photo.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_photo);
}
