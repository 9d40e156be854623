#pragma once

// Tests that run against the program's nine real windows, created in the
// program's own start-up order.
#include "app/Program.h"
#include "app/ShowOnly.h"
#include "app/Unit1.h"
#include "platform/FormWindow.h"
#include "reference/Unit2.h"
#include "reference/Unit3.h"
#include "reference/Unit4.h"
#include "reference/Unit5.h"
#include "reference/Unit6.h"
#include "tests/Unit7.h"
#include "tests/Unit8.h"
#include "tests/Unit9.h"

#include <QTest>

inline void CreateProgramWindows()
{
    Application->Initialize();
    CreateProgramForms();
}

inline std::vector<TForm*> VisibleWindows()
{
    std::vector<TForm*> visible;
    for (int i = 0; i < Application->FormCount(); ++i)
        if (Application->Forms(i)->Visible())
            visible.push_back(Application->Forms(i));
    return visible;
}

#define PROGRAM_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        TApplication application(argc, argv);                                                                          \
        CreateProgramWindows();                                                                                        \
        if (Application->FormCount() != 9)                                                                             \
            return 1;                                                                                                  \
        Form1->Show();                                                                                                 \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
