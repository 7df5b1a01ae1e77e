#pragma once

#include <QTest>

// Prepares the process for a test: XDG_CONFIG_HOME and XDG_DATA_HOME point at fresh temporary
// folders, Qt's test paths and non-native dialogs are on. Call before the application object.
void prepareTestEnvironment();

// Wipes the settings store between test functions.
void clearSettings();

// A main for every test program: application object (widgets), then the test class.
#define WORTELLO_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        prepareTestEnvironment();                                                                  \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
