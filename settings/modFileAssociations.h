#pragma once

#include <QString>
#include <QStringList>

struct AssociationInfo
{
    QStringList commands;
    QStringList commandLines;
    QString extension;
    QString properName;
    QString fullName;
    QString contentType;
    QString iconPath;
    int iconIndex = 0;
};

namespace modFileAssociations {
// Registers the file type for the user (shared-mime-info package and .desktop entry under
// $XDG_DATA_HOME). Writes only what differs, each file whole or not at all, refreshes the desktop
// databases in the background, never blocks and shows no error to the user.
void createAssociation(const AssociationInfo &info);
} // namespace modFileAssociations

// What one registration changed on disk.
struct AssociationWrites
{
    // The program's own installation registers the type already (see writeAssociationFiles);
    // the flags below then tell which per-user copies were removed rather than written.
    bool installedSystemWide = false;
    bool mimePackage = false;
    bool desktopEntry = false;
    bool icon = false;
    // "<path>: <the system's reason>" for each file that could not be written; such a file
    // keeps what it held before.
    QStringList failures;
    bool any() const { return mimePackage || desktopEntry || icon; }
};

namespace modFileAssociations {
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; read afresh at every call.
QString associationDataHome();
// "WortelloList" gives "application/x-wortello-list"; empty when the name has no letter or digit.
QString mimeTypeForProperName(const QString &properName);
// One argument of a desktop entry's Exec line, in double quotes when it holds a reserved
// character, with "%" doubled.
QString quoteExecArgument(const QString &argument);
// The writing half of createAssociation: writes each file whose content differs, nothing else,
// and names each file that could not be written with the system's reason.
//
// When the system's data folders ($XDG_DATA_DIRS, else /usr/local/share and /usr/share) hold
// both the desktop entry (the first one found) and the MIME package, and that entry's Exec starts
// the same program as the Open command line here, nothing is written for the user; instead the
// per-user copies made earlier for this program are removed: the desktop entry whose Exec starts
// it, and the MIME package and icon that are exactly what would be written. Anything else there
// is left alone. Files other than regular ones are never opened.
AssociationWrites writeAssociationFiles(const AssociationInfo &info);
// Starts update-mime-database and update-desktop-database detached for what was written, when
// they are installed; never waits.
void refreshDesktopDatabases(const AssociationWrites &writes);

// Fills the description of ".lst" word lists for the running executable and registers it.
AssociationInfo listTypeAssociation();
void registerListType();
} // namespace modFileAssociations
