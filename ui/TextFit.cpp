#include "ui/TextFit.h"

#include "ui/modFormFunctions.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Below 9 pixels the dots of an umlaut and the x-height of a sans serif run together on a
// screen of 96 dots to the inch; and a text more than a fifth smaller than its neighbours looks
// out of place in its row (in the large size the floor grows with the type).
constexpr double LeastPixels = 9.0;
constexpr double MostShrink = 0.8;

const char *const WatchedProperty = "textFitWatched";

enum class Kind { None, Label, PushButton, CheckBox, RadioButton };

Kind kindOf(const QWidget *widget)
{
    // Qt's own parts of composite widgets keep their own sizes.
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return Kind::None;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty())
            return Kind::None;
        return Kind::Label;
    }
    if (qobject_cast<const QPushButton *>(widget))
        return Kind::PushButton;
    if (qobject_cast<const QCheckBox *>(widget))
        return Kind::CheckBox;
    if (qobject_cast<const QRadioButton *>(widget))
        return Kind::RadioButton;
    return Kind::None;
}

QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return {};
}

bool isRichLabel(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The text as it reads, without markup and access-key markers.
QString plainTextOf(const QWidget *widget)
{
    const QString text = textOf(widget);
    if (const auto *label = qobject_cast<const QLabel *>(widget); label && isRichLabel(label))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (label && !label->buddy())
        return text;
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i; // "&&" is one ampersand; "&x" is x
        plain.append(text.at(i));
    }
    return plain;
}

// The style option the button paints itself with. Its filler is protected; a pointer to it is
// taken where it may be named, and called on the button as it is.
template <class Button> struct OptionFiller : Button
{
    static constexpr auto fill = &OptionFiller::initStyleOption;
};

template <class Button> QStyleOptionButton buttonOption(const Button *button)
{
    QStyleOptionButton option;
    (button->*OptionFiller<Button>::fill)(&option);
    return option;
}

// The text of a button as the style draws it: one line, access key shown as underline, beside
// its icon.
bool buttonTextFits(const QAbstractButton *button, const QStyleOptionButton &option,
                    QStyle::SubElement element, const QFont &font)
{
    const QRect room = button->style()->subElementRect(element, &option, button);
    const QFontMetrics metrics(font, button);
    QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull())
        needed.rwidth() += option.iconSize.width() + 4;
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// Where a label draws its text: its contents inside the margin, less the indent on the sides it
// is aligned to.
QRect labelRoom(const QLabel *label, const QFont &font)
{
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth())
        indent = QFontMetrics(font, label).horizontalAdvance(u'x') / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(),
                                                            label->alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

bool labelTextFits(const QLabel *label, const QFont &font, bool wrap)
{
    const QRect room = labelRoom(label, font);
    QSize needed;
    const bool selectable = label->textInteractionFlags()
        & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (isRichLabel(label) || selectable) {
        // Laid out as the label's own text document lays it out.
        QTextDocument document;
        document.setDefaultFont(font);
        if (isRichLabel(label))
            document.setHtml(label->text());
        else
            document.setPlainText(plainTextOf(label));
        QTextOption option = document.defaultTextOption();
        option.setAlignment(label->alignment());
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
        document.setDefaultTextOption(option);
        QTextFrameFormat frame = document.rootFrame()->frameFormat();
        frame.setMargin(0);
        document.rootFrame()->setFrameFormat(frame);
        document.setTextWidth(wrap ? room.width() : -1);
        needed = QSize(int(std::ceil(document.idealWidth())),
                       int(std::ceil(document.size().height())));
    } else {
        int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
        if (wrap)
            flags |= Qt::TextWordWrap;
        if (label->buddy())
            flags |= Qt::TextShowMnemonic;
        needed = QFontMetrics(font, label)
                     .boundingRect(QRect(0, 0, std::max(0, room.width()), 1 << 20), flags,
                                   label->text())
                     .size();
    }
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// Whether the control's text fits at the font and wrapping given.
bool fitsWith(const QWidget *control, const QFont &font, bool wrap)
{
    switch (kindOf(control)) {
    case Kind::Label:
        return labelTextFits(static_cast<const QLabel *>(control), font, wrap);
    case Kind::PushButton: {
        const auto *button = static_cast<const QPushButton *>(control);
        return buttonTextFits(button, buttonOption(button), QStyle::SE_PushButtonContents, font);
    }
    case Kind::CheckBox: {
        const auto *box = static_cast<const QCheckBox *>(control);
        return buttonTextFits(box, buttonOption(box), QStyle::SE_CheckBoxContents, font);
    }
    case Kind::RadioButton: {
        const auto *button = static_cast<const QRadioButton *>(control);
        return buttonTextFits(button, buttonOption(button), QStyle::SE_RadioButtonContents, font);
    }
    case Kind::None:
        break;
    }
    return true;
}

bool wraps(const QWidget *control)
{
    const auto *label = qobject_cast<const QLabel *>(control);
    return label && label->wordWrap();
}

double pixelsOf(const QFont &font, const QWidget *control)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF() * control->logicalDpiY() / 72.0;
    return font.pixelSize();
}

QFont withPixels(QFont font, double pixels, const QWidget *control)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(pixels * 72.0 / control->logicalDpiY());
    else
        font.setPixelSize(std::max(1, int(std::lround(pixels))));
    return font;
}

// What a fit changed on one control, so that it can be undone.
struct Change
{
    QFont wanted;
    bool wantedInherited = false; // the control took its font from its parent
    QFont shown;
    bool wrapped = false;
    bool cut = false;
    QString toolTipBefore;
    QString toolTipSet;
    bool nameSet = false;
    QString accessibleNameSet;
};

// What a control was at its last fit: when none of it changed, there is nothing to fit again.
struct Seen
{
    QString text;
    QSize size;
    QFont font;
    bool wrap = false;
    bool operator==(const Seen &) const = default;
};

struct Entry
{
    std::optional<Seen> seen;
    std::optional<Change> change;
};

class TextFitter : public QObject
{
    Q_OBJECT
public:
    explicit TextFitter(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("textFit"));
        watchWidget(window);
    }

    static TextFitter *of(const QWidget *control)
    {
        const QWidget *window = control->window();
        return window ? window->findChild<TextFitter *>(QString(), Qt::FindDirectChildrenOnly)
                      : nullptr;
    }

    const Change *changeOf(const QWidget *control) const
    {
        const auto found = m_entries.constFind(control);
        return found != m_entries.cend() && found->change ? &*found->change : nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::LayoutRequest:
        case QEvent::Resize:
            sweep();
            break;
        case QEvent::FontChange:
            if (!m_applying) {
                if (auto *widget = qobject_cast<QWidget *>(watched))
                    forgetFontChange(widget);
                sweepSoon();
            }
            break;
        case QEvent::StyleChange:
            // Another style draws the same text in other room: every control is fitted anew.
            for (Entry &entry : m_entries)
                entry.seen.reset();
            sweepSoon();
            break;
        case QEvent::LanguageChange:
        case QEvent::ChildAdded:
            // After the window has had its own say (a retranslation, a new control built).
            if (!m_applying)
                sweepSoon();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watchWidget(QWidget *widget)
    {
        if (widget->property(WatchedProperty).toBool())
            return;
        widget->setProperty(WatchedProperty, true);
        widget->installEventFilter(this);
        if (widget != m_window)
            connect(widget, &QObject::destroyed, this,
                    [this](QObject *gone) { m_entries.remove(gone); });
    }

    void sweepSoon()
    {
        if (m_sweepPending)
            return;
        m_sweepPending = true;
        QTimer::singleShot(0, this, [this] {
            m_sweepPending = false;
            sweep();
        });
    }

    void sweep()
    {
        if (m_sweeping)
            return;
        m_sweeping = true;
        const QList<QWidget *> widgets = m_window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            // A window of its own (a menu, a tooltip) fits itself, or grows.
            if (widget->window() != m_window)
                continue;
            watchWidget(widget);
            // Until the window is shown its layouts have not placed its controls.
            if (m_window->isVisible() && widget->isVisibleTo(m_window)
                && kindOf(widget) != Kind::None)
                fitWhenChanged(widget);
        }
        m_sweeping = false;
    }

    static Seen seenOf(const QWidget *control)
    {
        return {textOf(control), control->size(), control->font(), wraps(control)};
    }

    void fitWhenChanged(QWidget *control)
    {
        Entry &entry = m_entries[control];
        const Seen now = seenOf(control);
        if (entry.seen && *entry.seen == now)
            return;
        fit(control, entry);
        entry.seen = seenOf(control);
    }

    // The window set a font of its own on a control the fit had made smaller: that font is the
    // one it wants from now on.
    void forgetFontChange(QWidget *control)
    {
        const auto found = m_entries.find(control);
        if (found == m_entries.end() || !found->change || control->font() == found->change->shown)
            return;
        found->change->shown = control->font();
        found->change->wanted = control->font();
        found->change->wantedInherited = false;
        undo(control, *found);
    }

    void setFontOf(QWidget *control, const QFont &font, bool inherited)
    {
        m_applying = true;
        control->setFont(inherited ? QFont() : font);
        m_applying = false;
    }

    void setWrap(QWidget *control, bool wrap)
    {
        m_applying = true;
        static_cast<QLabel *>(control)->setWordWrap(wrap);
        m_applying = false;
    }

    void undo(QWidget *control, Entry &entry)
    {
        if (!entry.change)
            return;
        const Change change = *std::exchange(entry.change, std::nullopt);
        // A font the window set meanwhile stands.
        if (control->font() == change.shown && change.shown != change.wanted)
            setFontOf(control, change.wanted, change.wantedInherited);
        if (change.wrapped)
            setWrap(control, false);
        if (control->toolTip() == change.toolTipSet)
            control->setToolTip(change.toolTipBefore);
        if (change.nameSet && control->accessibleName() == change.accessibleNameSet)
            control->setAccessibleName(QString());
    }

    void fit(QWidget *control, Entry &entry)
    {
        undo(control, entry);
        const QFont wanted = control->font();
        const bool wrapAsIs = wraps(control);
        if (fitsWith(control, wanted, wrapAsIs))
            return; // left exactly as the window made it

        Change change;
        change.wanted = wanted;
        change.wantedInherited = !control->testAttribute(Qt::WA_SetFont);
        const bool mayWrap = kindOf(control) == Kind::Label && !wrapAsIs;

        // The largest type in which the text fits: on one line first, then wrapped.
        const double wantedPixels = pixelsOf(wanted, control);
        const double least = TextFit::floorPixels(wantedPixels);
        std::optional<std::pair<QFont, bool>> found;
        for (double pixels = wantedPixels; !found; pixels = std::max(least, pixels - 1)) {
            const QFont font = pixels == wantedPixels ? wanted : withPixels(wanted, pixels, control);
            if (pixels != wantedPixels && fitsWith(control, font, wrapAsIs))
                found.emplace(font, false);
            else if (mayWrap && fitsWith(control, font, true))
                found.emplace(font, true);
            if (pixels <= least)
                break;
        }
        if (found) {
            change.shown = found->first;
            change.wrapped = found->second;
        } else {
            change.shown = withPixels(wanted, least, control);
            change.cut = true;
        }

        if (change.shown != wanted)
            setFontOf(control, change.shown, false);
        change.shown = control->font();
        if (change.wrapped)
            setWrap(control, true);
        if (change.cut) {
            // What no longer shows whole is still there to read.
            const QString full = plainTextOf(control);
            change.toolTipBefore = control->toolTip();
            const QString before = Qt::mightBeRichText(change.toolTipBefore)
                ? QTextDocumentFragment::fromHtml(change.toolTipBefore).toPlainText()
                : change.toolTipBefore;
            change.toolTipSet = modFormFunctions::literalToolTip(
                before.isEmpty() ? full : full + QStringLiteral("\n\n") + before);
            control->setToolTip(change.toolTipSet);
            // A name the window gave says more than the text; without one, the text is the name.
            if (control->accessibleName().isEmpty()) {
                change.nameSet = true;
                change.accessibleNameSet = full;
                control->setAccessibleName(full);
            }
        }
        entry.change = change;
    }

    QWidget *m_window;
    QHash<const QObject *, Entry> m_entries;
    bool m_applying = false;
    bool m_sweeping = false;
    bool m_sweepPending = false;
};

} // namespace

void TextFit::watch(QWidget *window)
{
    if (!TextFitter::of(window))
        new TextFitter(window);
}

QFont TextFit::wantedFont(const QWidget *control)
{
    if (const TextFitter *fitter = TextFitter::of(control))
        if (const Change *change = fitter->changeOf(control))
            return change->wanted;
    return control->font();
}

bool TextFit::isCut(const QWidget *control)
{
    return !fitsWith(control, control->font(), wraps(control));
}

bool TextFit::isFitted(const QWidget *control)
{
    const TextFitter *fitter = TextFitter::of(control);
    return fitter && fitter->changeOf(control);
}

double TextFit::floorPixels(double wantedPixels)
{
    return std::min(wantedPixels, std::max(LeastPixels, wantedPixels * MostShrink));
}

#include "TextFit.moc"
