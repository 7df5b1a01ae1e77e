#pragma once

#include <QString>
#include <QTranslator>

// Marks every text it is asked for, so a text that skips the lookup shows up unmarked.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return u'[' + QString::fromUtf8(sourceText) + u']';
    }
};
