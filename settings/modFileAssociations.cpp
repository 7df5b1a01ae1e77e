#include "settings/modFileAssociations.h"

#include "core/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamWriter>

#include <functional>
#include <optional>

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
        QFile file;
        if (SafeFile::openRegular(file, info.iconPath) && file.size() <= MaxIconBytes)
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

// The "Open" verb is what a double-click runs (the first verb when there is none of that name);
// -1 without any verb.
qsizetype openVerb(const AssociationInfo &info)
{
    const qsizetype verbs = qMin(info.commands.size(), info.commandLines.size());
    if (verbs == 0)
        return -1;
    for (qsizetype i = 0; i < verbs; ++i) {
        if (info.commands.at(i).compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

QString openCommandLine(const AssociationInfo &info)
{
    const qsizetype open = openVerb(info);
    return open < 0 ? QString() : info.commandLines.at(open);
}

// Further verbs become the entry's actions. Without any verb there is nothing to start, so there
// is no entry.
QByteArray desktopEntry(const AssociationInfo &info, const QString &mimeType, const IconPlan &icon)
{
    const qsizetype verbs = qMin(info.commands.size(), info.commandLines.size());
    const qsizetype open = openVerb(info);
    if (open < 0)
        return QByteArray();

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
             + QStringLiteral(";\nCategories=Education;Languages;\nKeywords=vocabulary;German;"
                              "English;learning;language;words;flashcards;\n");
    if (!actionIds.isEmpty())
        entry += QStringLiteral("Actions=") + actionIds.join(u';') + QStringLiteral(";\n");
    entry += actions;
    return entry.toUtf8();
}

// Whether the file holds exactly `content`. A file far larger than ours is not read through,
// and anything but a regular file (a FIFO would block the start) is not opened at all.
bool holds(const QString &path, const QByteArray &content)
{
    QFile existing;
    return SafeFile::openRegular(existing, path) && existing.size() == content.size()
           && existing.readAll() == content;
}

// A desktop entry is a few hundred bytes; one far larger is not one of ours.
constexpr qint64 MaxEntryBytes = 64 * 1024;

std::optional<QByteArray> readEntry(const QString &path)
{
    QFile file;
    if (!SafeFile::openRegular(file, path) || file.size() > MaxEntryBytes)
        return std::nullopt;
    return file.read(MaxEntryBytes);
}

// The first argument of an Exec value, its quoting undone.
QString firstExecArgument(QStringView exec)
{
    qsizetype i = 0;
    while (i < exec.size() && (exec.at(i) == u' ' || exec.at(i) == u'\t'))
        ++i;
    QString argument;
    if (i < exec.size() && exec.at(i) == u'"') {
        for (++i; i < exec.size() && exec.at(i) != u'"'; ++i) {
            if (exec.at(i) == u'\\' && i + 1 < exec.size())
                ++i;
            argument += exec.at(i);
        }
    } else {
        for (; i < exec.size() && exec.at(i) != u' ' && exec.at(i) != u'\t'; ++i)
            argument += exec.at(i);
    }
    return argument.replace(QLatin1String("%%"), QLatin1String("%"));
}

// The Exec value of the entry's main group, its string escapes undone; empty when it has none.
QString entryExec(const QByteArray &entry)
{
    bool inMainGroup = false;
    for (const QByteArray &rawLine : entry.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inMainGroup || equals < 0 || line.left(equals).trimmed() != "Exec")
            continue;
        const QString value = QString::fromUtf8(line.mid(equals + 1).trimmed());
        QString exec;
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value.at(i) != u'\\' || i + 1 == value.size()) {
                exec += value.at(i);
                continue;
            }
            const QChar next = value.at(++i);
            exec += next == u's' ? QChar(u' ') : next == u'n' ? QChar(u'\n')
                  : next == u't' ? QChar(u'\t') : next == u'r' ? QChar(u'\r') : next;
        }
        return exec;
    }
    return QString();
}

// The file a program named in an Exec line is: a bare name is looked up on the PATH, as the
// desktop does; links are followed so that two names of one file compare equal.
QString programFile(const QString &program)
{
    if (program.isEmpty())
        return QString();
    const QString path =
        program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool entryStarts(const QByteArray &entry, const QString &program)
{
    return !program.isEmpty() && programFile(firstExecArgument(entryExec(entry))) == program;
}

// The system's data folders, most important first, without the user's own.
QStringList systemDataFolders(const QString &dataHome)
{
    QString configured = qEnvironmentVariable("XDG_DATA_DIRS");
    if (configured.isEmpty())
        configured = QStringLiteral("/usr/local/share/:/usr/share/");
    QStringList folders;
    for (const QString &folder : configured.split(u':', Qt::SkipEmptyParts)) {
        const QString clean = QDir::cleanPath(folder);
        if (QDir::isAbsolutePath(clean) && clean != dataHome && !folders.contains(clean))
            folders.append(clean);
    }
    return folders;
}

// Whether an installation of the program itself already registers the type: the desktop entry
// the desktop would use (the first one found) starts this same program, and a MIME package of
// the type is there.
bool installedSystemWide(const QString &dataHome, const QString &program, const QString &packageFile)
{
    bool entryFound = false;
    bool packageFound = false;
    for (const QString &folder : systemDataFolders(dataHome)) {
        if (!entryFound && QFileInfo::exists(folder + QStringLiteral("/applications/") + DesktopFileName)) {
            entryFound = true;
            const std::optional<QByteArray> entry =
                readEntry(folder + QStringLiteral("/applications/") + DesktopFileName);
            if (!entry || !entryStarts(*entry, program))
                return false;
        }
        if (!packageFound)
            packageFound = QFileInfo(folder + QStringLiteral("/mime/packages/") + packageFile).isFile();
    }
    return entryFound && packageFound;
}

// Removes a per-user copy that `ours` recognises. Returns whether it is gone now; a removal
// that fails adds the file and the system's reason to `failures`.
bool removeOwnCopy(const QString &path, const std::function<bool(const QByteArray &)> &ours,
                   QStringList &failures)
{
    const std::optional<QByteArray> bytes = readEntry(path);
    if (!bytes || !ours(*bytes))
        return false;
    QFile file(path);
    if (!file.remove()) {
        failures.append(path + QStringLiteral(": ") + file.errorString());
        return false;
    }
    return true;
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
    const QString packageFile =
        mimeType.mid(mimeType.indexOf(QLatin1String("x-")) + 2) + QStringLiteral(".xml");
    const QString packagePath = dataHome + QStringLiteral("/mime/packages/") + packageFile;
    const QByteArray package = mimePackage(info, mimeType, icon);
    const QString entryPath = dataHome + QStringLiteral("/applications/") + DesktopFileName;
    const QByteArray entry = desktopEntry(info, mimeType, icon);

    // A copy of our own beside the installed one would outlive the package and point at a
    // program that is gone, so the user's copies of this program's files go instead. What we
    // cannot tell for ours stays.
    const QString program = programFile(firstExecArgument(openCommandLine(info)));
    if (!entry.isEmpty() && installedSystemWide(dataHome, program, packageFile)) {
        writes.installedSystemWide = true;
        writes.desktopEntry = removeOwnCopy(
            entryPath, [&](const QByteArray &bytes) { return entryStarts(bytes, program); },
            writes.failures);
        writes.mimePackage = removeOwnCopy(
            packagePath, [&](const QByteArray &bytes) { return bytes == package; }, writes.failures);
        if (!icon.themeFile.isEmpty() && !icon.bytes.isEmpty()) {
            writes.icon = removeOwnCopy(
                icon.themeFile, [&](const QByteArray &bytes) { return bytes == icon.bytes; },
                writes.failures);
        }
        return writes;
    }

    if (!icon.themeFile.isEmpty() && !icon.bytes.isEmpty())
        writes.icon = writeIfDifferent(icon.themeFile, icon.bytes, writes.failures);
    writes.mimePackage = writeIfDifferent(packagePath, package, writes.failures);
    if (!entry.isEmpty())
        writes.desktopEntry = writeIfDifferent(entryPath, entry, writes.failures);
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
