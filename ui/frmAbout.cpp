/*
 * Builds the about dialog and supplies the two free functions behind its version line and its
 * memory figures. The constructor places the controls at fixed positions, has buildMemoryFrame()
 * create the memory labels and then calls showMemory() to fill them, so that order has to stay.
 * showMemory() asks the stored source for a pair of byte counts, has modMemoryDisplay turn it into
 * texts, and runs again on each click of Refresh. The source is systemMemory() unless the caller
 * passes another function.
 */
#include "ui/frmAbout.h"

#include "core/modMemoryDisplay.h"
#include "ui/AppResources.h"
#include "ui/modFormFunctions.h"
#include "version.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <sys/sysinfo.h>

QString versionText()
{
    // Each arg() fills the lowest-numbered marker still left, so the calls must stay in the order
    // major, minor, revision.
    return frmAbout::tr("Version %1.%2%3")
        .arg(wortello::VersionMajor)
        .arg(wortello::VersionMinor)
        .arg(wortello::VersionRevision);
}

std::pair<qint64, qint64> systemMemory()
{
    // MemAvailable counts the caches the system would hand back, which is what "available"
    // means to a learner; sysinfo's free memory leaves them out, so it is only the fallback.
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // -1 means "not found", which keeps a missing entry apart from a real figure of 0.
        qint64 total = -1;
        qint64 available = -1;
        static const QRegularExpression line(QStringLiteral("^(\\w+):\\s+(\\d+) kB"));
        while (!meminfo.atEnd()) {
            const QRegularExpressionMatch match = line.match(QString::fromLatin1(meminfo.readLine()));
            if (!match.hasMatch())
                continue;
            const qint64 bytes = match.captured(2).toLongLong() * 1024;
            if (match.captured(1) == QLatin1String("MemTotal"))
                total = bytes;
            else if (match.captured(1) == QLatin1String("MemAvailable"))
                available = bytes;
        }
        // Both figures are required: with either still at -1 the sysinfo pair is returned instead,
        // so total and available never come from two different sources.
        if (total >= 0 && available >= 0)
            return {total, available};
    }
    struct sysinfo info = {};
    if (sysinfo(&info) != 0)
        return {0, 0};
    // sysinfo counts in units of mem_unit bytes: 4194304 units of 4096 give 17179869184 bytes. The
    // cast comes before the multiplication so that the product is 64 bits wide even where unsigned
    // long has 32.
    return {qint64(info.totalram) * info.mem_unit, qint64(info.freeram) * info.mem_unit};
}

namespace {
// Makes a label owned by its parent. The geometry is in pixels, relative to that parent, so
// callers convert twips first; the pointer is returned for further styling.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setGeometry(geometry);
    return result;
}

QFrame *separator(QWidget *parent, const char *name, int top)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(twRect(120, top, 6360, 30));
    modFormFunctions::setScreenReaderRole(line, QAccessible::Separator);
    return line;
}
} // namespace

// An empty source is replaced by systemMemory here, so m_memorySource can always be called and
// showMemory() needs no check.
frmAbout::frmAbout(QWidget *parent, MemorySource memorySource)
    : ProgramDialog(parent, Border::FixedDialog), m_memorySource(memorySource ? std::move(memorySource) : systemMemory)
{
    setObjectName(QStringLiteral("frmAbout"));
    const QString title = tr("Wortello");
    setWindowTitle(tr("About %1").arg(title));
    // The layout leaves 120 twips free at the edges: the text column ends at 2175 + 4305 = 6480 of
    // 6600, and the OK button at 4485 + 375 = 4860 of 4980. A change to either size means moving
    // the controls too.
    setFixedTwips(6600, 4980);

    // The position is scaled from twips, but the size is in plain pixels to match the 128 by 128
    // pixmap.
    QLabel *picture = label(this, "picIcon", {}, QRect(tw(120), tw(120), 128, 128));
    picture->setPixmap(wortelloIcon().pixmap(128, 128));
    picture->setAccessibleName(tr("Wortello logo"));

    QLabel *lblTitle = label(this, "lblTitle", title, twRect(2175, 90, 4305, 480));
    lblTitle->setFont(QFont(QStringLiteral("Times New Roman"), 18, QFont::Bold));
    label(this, "lblVersion", versionText(), twRect(2175, 585, 4305, 255));
    QLabel *description = label(
        this, "lblDescription",
        tr("This program can help you memorize lists of German words and their English "
           "translations. It is currently optimized for the German language (checking "
           "for capitalization of nouns, etc.)"),
        twRect(2175, 885, 4305, 1080));
    description->setWordWrap(true);
    // A label centres its text vertically by default; top alignment keeps the first line in place
    // however many lines a translation wraps to.
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label(this, "lblCopyright",
          tr("\u00a9 Kestrelworks. GNU GPL 3 or later."),
          twRect(2175, 2025, 4305, 255));

    separator(this, "lineSeparator1", 2400);

    QLabel *updates = label(this, "lblUpdates",
                            tr("If you would like to receive updated versions of this "
                               "program free of charge, send an email to"),
                            twRect(120, 2520, 6360, 480));
    updates->setWordWrap(true);
    updates->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel *email = label(this, "lblUpdatesEmail", QString::fromLatin1(UpdatesAddress),
                          twRect(120, 3015, 6360, 255));
    // font() yields a copy, so the label's family and size are kept and the bold version has to be
    // set back.
    QFont bold = email->font();
    bold.setBold(true);
    email->setFont(bold);
    modFormFunctions::selectableByMouse(email);

    separator(this, "lineSeparator2", 3390);

    label(this, "lblProgrammer", tr("Programmed by the Kestrelworks team"),
          twRect(120, 3510, 3720, 255));
    modFormFunctions::selectableByMouse(label(this, "lblContact",
                                              tr("Contact: %1").arg(QString::fromLatin1(ContactAddress)),
                                              twRect(120, 3765, 3720, 255)));
    modFormFunctions::selectableByMouse(
        label(this, "lblWeb", QString::fromLatin1(WebAddress), twRect(120, 4020, 3720, 255)));

    buildMemoryFrame();

    m_cmdOK = new QPushButton(tr("&Ok"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(twRect(120, 4485, 1215, 375));
    m_cmdOK->setDefault(true);
    // Enter closes the box at once: with the focus on "Refresh" it would refresh instead.
    m_cmdOK->setFocus();
    // Esc closes the box as well: QDialog rejects on Esc.
    connect(m_cmdOK, &QPushButton::clicked, this, &frmAbout::accept);

    showMemory();
}

void frmAbout::buildMemoryFrame()
{
    m_frame1 = new QGroupBox(tr("System Memory"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setGeometry(twRect(3960, 3495, 2520, 1365));

    // Positions from here on are relative to the group box, not to the dialog.
    QLabel *total = label(m_frame1, "lblTotal", tr("Total"), twRect(90, 285, 1035, 255));
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel *available = label(m_frame1, "lblAvail", tr("Available"),
                              twRect(90, 555, 1035, 255));
    available->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each figure says its caption in its own name.
    modFormFunctions::hideFromScreenReaders(total);
    modFormFunctions::hideFromScreenReaders(available);
    // The zeros are placeholders that the constructor's call of showMemory() replaces.
    m_lblTotalPhys = label(m_frame1, "lblTotalPhys", tr("0000 kb"),
                           twRect(1185, 285, 1260, 255));
    m_lblAvailPhys = label(m_frame1, "lblAvailPhys", tr("0000 kb"),
                           twRect(1185, 555, 1260, 255));

    m_btnRefresh = new QPushButton(tr("&Refresh"), m_frame1);
    m_btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    m_btnRefresh->setToolTip(tr("Refresh the memory display"));
    // Centred in the frame: 735 + 1050 = 1785, which leaves 735 of the 2520 twips on the right.
    m_btnRefresh->setGeometry(twRect(735, 900, 1050, 360));
    connect(m_btnRefresh, &QPushButton::clicked, this, &frmAbout::showMemory);
}

void frmAbout::showMemory()
{
    const auto [total, available] = m_memorySource();
    const MemoryDisplay display = modMemoryDisplay::memoryDisplay(total, available);
    m_lblTotalPhys->setText(display.total);
    m_lblAvailPhys->setText(display.available);
    // The accessible names repeat the figures because the visible captions are hidden from screen
    // readers, so they must be renewed together with the texts.
    m_lblTotalPhys->setAccessibleName(tr("Total memory: %1").arg(display.total));
    m_lblAvailPhys->setAccessibleName(tr("Available memory: %1").arg(display.available));
    // Once short of memory, the figure stays red while the box is open.
    if (display.availableLow) {
        // Changing a copy of the label's own palette leaves its other colours as they were.
        QPalette palette = m_lblAvailPhys->palette();
        palette.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
        m_lblAvailPhys->setPalette(palette);
    }
}
