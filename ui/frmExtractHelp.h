#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Help on Extracting Words": how to select the words to extract.
class frmExtractHelp : public QDialog
{
    Q_OBJECT
public:
    explicit frmExtractHelp(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_lblContent;
    QPushButton *m_btnOK;
};
