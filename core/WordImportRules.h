#pragma once

// The rules the text and KVTML readers of WordImport share: what a side of a pair may hold, the
// bounds that stop a reading, and the errors of a file that is no list at all.
#include "core/WordImport.h"

#include <QByteArrayView>
#include <QCoreApplication>

#include <algorithm>

namespace WordImport::detail {

// Texts shown to the user, in the translation context of this module.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(WordImport)
};

Result failure(const QString &error, Result::Numbering numbering);

// The errors every file shares: nothing in it, bytes no text file holds, or more of them than
// any list needs.
QString emptyOrBinary(const QByteArray &bytes);

bool isLineBreak(QChar c);

// The bytes from `at` on, at most `count` of them.
inline QByteArrayView slice(const QByteArray &bytes, qsizetype at, qsizetype count)
{
    at = std::min(at, bytes.size());
    return QByteArrayView(bytes.constData() + at, std::min(count, bytes.size() - at));
}

// Gathers the pairs of one reading and stops it as soon as the file can no longer give a list.
class Collector
{
public:
    Collector(Result::Numbering numbering, qsizetype existing);

    // Adds the pair, or its reason to the skipped ones. False when the reading must stop; the
    // result then holds the error.
    bool take(int number, const QString &germanText, const QString &englishText);
    bool skip(int number, const QString &reason);
    void fail(const QString &error);

    bool stopped() const { return !m_result.error.isEmpty(); }
    Result finish();

private:
    Result m_result;
    qsizetype m_room;
};

} // namespace WordImport::detail
