#pragma once

#include <QDialog>

// "Program Updates": where to ask for new versions.
class frmUpdates : public QDialog
{
    Q_OBJECT
public:
    explicit frmUpdates(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
