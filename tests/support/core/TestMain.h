#pragma once

#include <QCoreApplication>
#include <QTest>

// Prepares the process for a test: XDG_CONFIG_HOME and XDG_DATA_HOME point at fresh temporary
// folders, Qt's test paths and non-native dialogs are on. Call before the application object.
void prepareTestEnvironment();

// The program's texts as an English-speaking learner reads them, plural forms included,
// whatever language the machine running the tests speaks. Call after the application object.
void installEnglishTexts();

// Wipes the settings store between test functions.
void clearSettings();

// A main for the tests of the layers without windows: a core application object, no widgets.
#define WORTELLO_GUILESS_TEST_MAIN(TestClass)                                                      \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        prepareTestEnvironment();                                                                  \
        QCoreApplication app(argc, argv);                                                          \
        installEnglishTexts();                                                                     \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The window tests link the widget support library as well, which brings the main they use
// (WORTELLO_TEST_MAIN, with a widget application object).
#if __has_include("WidgetTestMain.h")
#include "WidgetTestMain.h"
#endif
