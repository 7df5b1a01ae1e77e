#include "core/modListBoxFunctions.h"

bool listContains(const QStringList &list, const QString &text)
{
    return list.contains(text, Qt::CaseSensitive);
}

int listIndexOf(const QStringList &list, const QString &text)
{
    return int(list.indexOf(text));
}

void replaceItem(QStringList &list, const QString &text, int row)
{
    // A row that is not in the list has no partner to keep; nothing to replace.
    if (row < 0 || row >= list.size())
        return;
    list[row] = text;
}
