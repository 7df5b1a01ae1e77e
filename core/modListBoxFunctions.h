/*
 * Finds and replaces entries of a string list by text or row.
 */
#pragma once

#include <QStringList>

bool listContains(const QStringList &list, const QString &text);
int listIndexOf(const QStringList &list, const QString &text);
void replaceItem(QStringList &list, const QString &text, int row);
