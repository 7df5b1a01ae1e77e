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

// Registers the file type for the user (shared-mime-info package and .desktop entry under
// $XDG_DATA_HOME). Writes only what differs, refreshes the desktop databases in the background,
// never blocks and never reports an error.
void createAssociation(const AssociationInfo &info);

// Fills the description of ".lst" word lists for the running executable and registers it.
AssociationInfo listTypeAssociation();
void registerListType();
