#pragma once

#include <QRegularExpression>
#include <QString>
#include <QTextDocument>
#include <QTranslator>

#include <algorithm>
#include <cmath>

// Makes every text about 40% longer, as a long language would: each word gains letters of its
// own at its end ("&Open" becomes "&Openpe"). What a translation must keep stays as it is: the
// access-key marker before its letter, "&&", the placeholders %1 to %99, %n and %L1, markup and
// entities of rich text, and shortcuts written in texts ("F4", "Ctrl+O"). Texts without a word
// (empty, numbers) and the key names of the "QShortcut" context are left to the next translator.
class PseudoTranslator : public QTranslator
{
public:
    static constexpr double Growth = 0.4;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        if (qstrcmp(context, "QShortcut") == 0)
            return {};
        const QString source = QString::fromUtf8(sourceText);
        const QString longer = lengthen(source);
        return longer == source ? QString() : longer;
    }

    static QString lengthen(const QString &text)
    {
        const bool rich = Qt::mightBeRichText(text);
        // Tried in this order at each place of the text: a tag, an entity, a doubled ampersand,
        // a placeholder, a shortcut, a word (access-key marker included), anything else.
        static const QRegularExpression token(QStringLiteral(
            "(?<tag><[^>]*>)"
            "|(?<entity>&(?:#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);)"
            "|(?<ampersands>&&)"
            "|(?<placeholder>%L?(?:[0-9]{1,2}|n))"
            "|(?<shortcut>\\b(?:(?:Ctrl|Shift|Alt|Meta)\\+)+[A-Za-z0-9]+\\b|\\bF[0-9]{1,2}\\b)"
            "|(?<word>(?:&?\\p{L})+)"));
        QString out;
        qsizetype at = 0;
        while (at < text.size()) {
            const QRegularExpressionMatch match =
                token.match(text, at, QRegularExpression::NormalMatch,
                            QRegularExpression::AnchorAtOffsetMatchOption);
            if (!match.hasMatch()) {
                out.append(text.at(at++));
                continue;
            }
            const QString piece = match.captured(0);
            const bool markup = !match.captured(u"tag").isEmpty()
                || !match.captured(u"entity").isEmpty();
            if (!match.captured(u"word").isEmpty())
                out.append(longerWord(piece));
            else if (markup && !rich)
                out.append(plainPiece(piece)); // "<" in a plain text is a character like any other
            else
                out.append(piece);
            at += piece.size();
        }
        return out;
    }

private:
    // A word with a share of its own letters appended: "Open" gives "Openpe".
    static QString longerWord(const QString &word)
    {
        QString letters = word;
        letters.remove(u'&');
        const qsizetype extra = std::max<qsizetype>(1, std::lround(letters.size() * Growth));
        QString tail;
        for (qsizetype i = 0; i < extra; ++i)
            tail.append(letters.at((1 + i) % letters.size()).toLower());
        return word + tail;
    }

    // Markup-looking text of a plain text: its words still grow.
    static QString plainPiece(const QString &piece)
    {
        static const QRegularExpression word(QStringLiteral("\\p{L}+"));
        QString out;
        qsizetype from = 0;
        for (auto it = word.globalMatch(piece); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            out += piece.mid(from, match.capturedStart() - from) + longerWord(match.captured());
            from = match.capturedEnd();
        }
        return out + piece.mid(from);
    }
};
