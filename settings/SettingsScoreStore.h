#pragma once

#include "core/HighScoreTable.h"

// The high-score table's values "s1" … "s8" in the settings store.
class SettingsScoreStore : public ScoreStore
{
public:
    QString readValue(const QString &valueName) override;
    void writeValue(const QString &valueName, const QString &text) override;
};
