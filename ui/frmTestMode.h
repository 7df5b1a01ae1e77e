#pragma once

#include "core/TestConfig.h"
#include "core/TestState.h"
#include "ui/ProgramDialog.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Configure Test": how the next test runs. The rules are TestConfig's; OK writes the choices
// into the test state and the settings store, Cancel (Esc, the close box) writes nothing.
class frmTestMode : public ProgramDialog
{
    Q_OBJECT
public:
    explicit frmTestMode(TestState &state, QWidget *parent = nullptr);

    void accept() override;

private:
    void buildLeftColumn();
    void buildRightColumn();
    void connectActions();
    void placeNumberBox();
    // Shows the configuration's state in the controls without feeding it back as learner actions.
    void showConfig();
    void numberTextChanged(const QString &text);
    void groupButtons();

    TestState &m_state;
    TestConfig m_config;

    QRadioButton *m_optModePractice;
    QRadioButton *m_optModeTest;
    QFrame *m_frameTestModeOptions;
    QRadioButton *m_optWords;
    QLineEdit *m_txtNumWords;
    QRadioButton *m_optAll;
    QCheckBox *m_chkRandom;
    QFrame *m_lineSeparator;
    QGroupBox *m_frameAsk;
    QRadioButton *m_optAskEnglish;
    QRadioButton *m_optAskGerman;
    QLabel *m_lblNumWords;
    QGroupBox *m_frameInfo;
    QLabel *m_lblInfo;
    QGroupBox *m_FrameGrammar;
    QLabel *m_lblGrammar;
    QCheckBox *m_chkGrammar;
    QPushButton *m_btnCancel;
    QPushButton *m_btnClose;
    QList<QButtonGroup *> m_groups;
};
