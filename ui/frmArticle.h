#pragma once

#include "ui/ProgramDialog.h"

class QListWidget;
class QPushButton;

// "Choose Article": der, die or das for a word the learner has just called a noun. However it
// closes, article() is the row chosen then, or "" when none was.
class frmArticle : public ProgramDialog
{
    Q_OBJECT
public:
    explicit frmArticle(QWidget *parent = nullptr);

    QString article() const { return m_article; }

    void done(int result) override;

private:
    QListWidget *m_lstArticle;
    QPushButton *m_btnOk;
    QString m_article;
};
