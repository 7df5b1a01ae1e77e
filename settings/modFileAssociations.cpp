#include "settings/modFileAssociations.h"

#include "core/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace {

// The desktop entry is the program's own: one file id and one name, whatever types it opens.
const QString DesktopFileName = QStringLiteral("wortello.desktop");
const QString ApplicationName = QStringLiteral("Wortello");

// Start-up must not wait on a large read; our icon is a few hundred bytes.
constexpr qint64 MaxIconBytes = 1024 * 1024;

struct IconPlan
{
    QString iconKey;   // the desktop entry's Icon value: a theme name or an absolute path
    QString themeName; // set when the icon goes into the user's hicolor theme
    QString themeFile;
    QByteArray bytes; // empty when the source cannot be read
};

QString extensionWithDot(const QString &extension)
{
    return extension.startsWith(u'.') ? extension : u'.' + extension;
}

// The index of an icon inside a file has no counterpart here: an SVG holds one picture.
IconPlan planIcon(const AssociationInfo &info, const QString &dataHome)
{
    IconPlan plan;
    if (info.iconPath.isEmpty())
        return plan;
    const QFileInfo source(info.iconPath);
    if (source.suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        plan.themeName = source.completeBaseName();
        plan.iconKey = plan.themeName;
        plan.themeFile = dataHome + QStringLiteral("/icons/hicolor/scalable/apps/") + plan.themeName
                         + QStringLiteral(".svg");
        QFile file(info.iconPath);
        if (file.open(QIODevice::ReadOnly) && file.size() <= MaxIconBytes)
            plan.bytes = file.readAll();
        return plan;
    }
    // Any other picture is named by its path; a resource has none outside this process.
    if (!info.iconPath.startsWith(u':'))
        plan.iconKey = source.absoluteFilePath();
    return plan;
}

QString subclassFor(const QString &contentType)
{
    if (contentType.contains(u'/'))
        return contentType.toLower();
    if (contentType.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("text/plain");
    return QString();
}

QByteArray mimePackage(const AssociationInfo &info, const QString &mimeType, const IconPlan &icon)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writer.writeDefaultNamespace(
        QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    writer.writeStartElement(QStringLiteral("mime-info"));
    writer.writeStartElement(QStringLiteral("mime-type"));
    writer.writeAttribute(QStringLiteral("type"), mimeType);
    writer.writeTextElement(QStringLiteral("comment"), info.fullName);
    const QString subclass = subclassFor(info.contentType);
    if (!subclass.isEmpty()) {
        writer.writeEmptyElement(QStringLiteral("sub-class-of"));
        writer.writeAttribute(QStringLiteral("type"), subclass);
    }
    if (!icon.themeName.isEmpty()) {
        writer.writeEmptyElement(QStringLiteral("icon"));
        writer.writeAttribute(QStringLiteral("name"), icon.themeName);
    }
    const QString extension = extensionWithDot(info.extension);
    if (extension.size() > 1) {
        writer.writeEmptyElement(QStringLiteral("glob"));
        writer.writeAttribute(QStringLiteral("pattern"), u'*' + extension.toLower());
        writer.writeAttribute(QStringLiteral("case-sensitive"), QStringLiteral("false"));
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

// The escapes of a string value in a desktop entry (the Exec quoting comes before this).
QString desktopValue(const QString &text)
{
    QString value;
    value.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\')
            value += QLatin1String("\\\\");
        else if (c == u'\n')
            value += QLatin1String("\\n");
        else if (c == u'\t')
            value += QLatin1String("\\t");
        else if (c == u'\r')
            value += QLatin1String("\\r");
        else if (c == u' ' && i == 0)
            value += QLatin1String("\\s");
        else
            value += c;
    }
    return value;
}

QString actionId(const QString &verb, const QStringList &taken)
{
    QString id;
    for (const QChar c : verb) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
            || c == u'-')
            id += c;
    }
    if (id.isEmpty())
        id = QStringLiteral("action");
    const QString base = id;
    for (int n = 2; taken.contains(id); ++n)
        id = base + QString::number(n);
    return id;
}

// The "Open" verb is what a double-click runs; further verbs become the entry's actions. Without
// any verb there is nothing to start, so there is no entry.
QByteArray desktopEntry(const AssociationInfo &info, const QString &mimeType, const IconPlan &icon)
{
    const qsizetype verbs = qMin(info.commands.size(), info.commandLines.size());
    if (verbs == 0)
        return QByteArray();
    qsizetype open = 0;
    for (qsizetype i = 0; i < verbs; ++i) {
        if (info.commands.at(i).compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0) {
            open = i;
            break;
        }
    }

    QStringList actionIds;
    QString actions;
    for (qsizetype i = 0; i < verbs; ++i) {
        if (i == open)
            continue;
        const QString id = actionId(info.commands.at(i), actionIds);
        actionIds.append(id);
        actions += QStringLiteral("\n[Desktop Action %1]\nName=%2\nExec=%3\n")
                       .arg(id, desktopValue(info.commands.at(i)),
                            desktopValue(info.commandLines.at(i)));
    }

    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=")
                    + desktopValue(ApplicationName) + QStringLiteral("\nExec=")
                    + desktopValue(info.commandLines.at(open)) + u'\n';
    if (!icon.iconKey.isEmpty())
        entry += QStringLiteral("Icon=") + desktopValue(icon.iconKey) + u'\n';
    entry += QStringLiteral("Terminal=false\nMimeType=") + mimeType
             + QStringLiteral(";\nCategories=Education;Languages;\n");
    if (!actionIds.isEmpty())
        entry += QStringLiteral("Actions=") + actionIds.join(u';') + QStringLiteral(";\n");
    entry += actions;
    return entry.toUtf8();
}

// Whether the file holds exactly `content`. A file far larger than ours is not read through.
bool holds(const QString &path, const QByteArray &content)
{
    QFile existing(path);
    return existing.open(QIODevice::ReadOnly) && existing.size() == content.size()
           && existing.readAll() == content;
}

// Returns whether the file now holds new content. A failed write leaves the file as it was and
// adds the file and the system's reason to `failures`.
bool writeIfDifferent(const QString &path, const QByteArray &content, QStringList &failures)
{
    if (holds(path, content))
        return false;
    // A folder that cannot be made shows up as the reason the write fails.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const SafeFile::Result result = SafeFile::replace(path, content);
    if (!result.ok()) {
        failures.append(path + QStringLiteral(": ") + result.reason);
        return false;
    }
    return true;
}

void startInBackground(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}

} // namespace

QString modFileAssociations::associationDataHome()
{
    // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString modFileAssociations::mimeTypeForProperName(const QString &properName)
{
    // Words of the name, split where a capital follows a small letter or digit, joined by "-".
    QString slug;
    for (qsizetype i = 0; i < properName.size(); ++i) {
        const QChar c = properName.at(i);
        if (c.isLetterOrNumber() && c.unicode() < 0x80) {
            const bool wordStart = c.isUpper() && i > 0 && properName.at(i - 1).isLetterOrNumber()
                                   && !properName.at(i - 1).isUpper();
            if (wordStart && !slug.isEmpty() && !slug.endsWith(u'-'))
                slug += u'-';
            slug += c.toLower();
        } else if (!slug.isEmpty() && !slug.endsWith(u'-')) {
            slug += u'-';
        }
    }
    while (slug.endsWith(u'-'))
        slug.chop(1);
    return slug.isEmpty() ? QString() : QStringLiteral("application/x-") + slug;
}

QString modFileAssociations::quoteExecArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument) {
        if (reserved.contains(c)) {
            needsQuotes = true;
            break;
        }
    }
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'%')
            quoted += QLatin1String("%%");
        else if (needsQuotes && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            quoted += u'\\' + QString(c);
        else
            quoted += c;
    }
    return needsQuotes ? u'"' + quoted + u'"' : quoted;
}

AssociationWrites modFileAssociations::writeAssociationFiles(const AssociationInfo &info)
{
    AssociationWrites writes;
    const QString mimeType = modFileAssociations::mimeTypeForProperName(info.properName);
    if (mimeType.isEmpty())
        return writes;
    const QString dataHome = modFileAssociations::associationDataHome();
    const IconPlan icon = planIcon(info, dataHome);

    if (!icon.themeFile.isEmpty() && !icon.bytes.isEmpty())
        writes.icon = writeIfDifferent(icon.themeFile, icon.bytes, writes.failures);
    const QString packageName = mimeType.mid(mimeType.indexOf(QLatin1String("x-")) + 2);
    writes.mimePackage =
        writeIfDifferent(dataHome + QStringLiteral("/mime/packages/") + packageName
                             + QStringLiteral(".xml"),
                         mimePackage(info, mimeType, icon), writes.failures);
    const QByteArray entry = desktopEntry(info, mimeType, icon);
    if (!entry.isEmpty()) {
        writes.desktopEntry =
            writeIfDifferent(dataHome + QStringLiteral("/applications/") + DesktopFileName, entry,
                             writes.failures);
    }
    return writes;
}

void modFileAssociations::refreshDesktopDatabases(const AssociationWrites &writes)
{
    const QString dataHome = modFileAssociations::associationDataHome();
    if (writes.mimePackage)
        startInBackground(QStringLiteral("update-mime-database"), {dataHome + QStringLiteral("/mime")});
    if (writes.desktopEntry) {
        startInBackground(QStringLiteral("update-desktop-database"),
                          {QStringLiteral("-q"), dataHome + QStringLiteral("/applications")});
    }
}

void modFileAssociations::createAssociation(const AssociationInfo &info)
{
    modFileAssociations::refreshDesktopDatabases(modFileAssociations::writeAssociationFiles(info));
}

AssociationInfo modFileAssociations::listTypeAssociation()
{
    AssociationInfo info;
    info.commands = {QStringLiteral("Open")};
    // The running program itself: a file name built from the version need not exist.
    info.commandLines = {
        modFileAssociations::quoteExecArgument(QCoreApplication::applicationFilePath())
        + QStringLiteral(" %f")};
    info.extension = QStringLiteral(".LST");
    info.properName = QStringLiteral("WortelloList");
    info.fullName = QStringLiteral("Wortello Word List");
    info.contentType = QStringLiteral("Text");
    info.iconPath = QStringLiteral(":/icons/wortello.svg");
    info.iconIndex = 0;
    return info;
}

void modFileAssociations::registerListType()
{
    modFileAssociations::createAssociation(modFileAssociations::listTypeAssociation());
}
