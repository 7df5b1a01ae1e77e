#pragma once

#include <QDialog>

// "Special Characters": how to type the umlauts and ß.
class frmUmlautHelp : public QDialog
{
    Q_OBJECT
public:
    explicit frmUmlautHelp(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
