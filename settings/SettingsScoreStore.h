#pragma once

#include "core/HighScoreTable.h"

// The high-score table's values "s1" … "s8" in the settings store. Exclusive steps hold the
// store's lock, which other copies of the program take too.
class SettingsScoreStore : public ScoreStore
{
public:
    QString readValue(const QString &valueName) override;
    QString writeValues(const QList<QPair<QString, QString>> &values) override;
    void exclusive(const std::function<void()> &step) override;
};
