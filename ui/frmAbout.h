#pragma once

#include "ui/ProgramDialog.h"
#include <QtGlobal>
#include <functional>
#include <utility>

class QGroupBox;
class QLabel;
class QPushButton;

// Where the program's maker can be reached; the about box and the updates box show them.
inline const char *const UpdatesAddress = "updates@wortello.example.org";
inline const char *const ContactAddress = "contact@wortello.example.org";
inline const char *const WebAddress = "https://wortello.example.org";

// "Version 1.02" for version 1.0.2: minor and revision written one after the other.
QString versionText();

// Total and available physical memory of the computer in bytes (0, 0 when unknown).
std::pair<qint64, qint64> systemMemory();

// "About Wortello": version, description, the maker's addresses and the computer's memory.
class frmAbout : public ProgramDialog
{
    Q_OBJECT
public:
    using MemorySource = std::function<std::pair<qint64, qint64>()>;

    explicit frmAbout(QWidget *parent = nullptr, MemorySource memorySource = {});

private:
    void buildMemoryFrame();
    void showMemory();

    MemorySource m_memorySource;
    QGroupBox *m_frame1;
    QLabel *m_lblTotalPhys;
    QLabel *m_lblAvailPhys;
    QPushButton *m_btnRefresh;
    QPushButton *m_cmdOK;
};
