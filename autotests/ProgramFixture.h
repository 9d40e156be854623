#pragma once

// Tests that run against the program's nine real windows, created in the
// program's own start-up order.
#include "app/Program.h"
#include "app/ShowOnly.h"
#include "app/Unit1.h"
#include "platform/desktop/ClientArea.h"
#include "platform/desktop/FormWindow.h"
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

// The main window's button with this number, 1 to 9.
inline TButton* MainButton(int number)
{
    return dynamic_cast<TButton*>(Form1->FindComponent("Button" + std::to_string(number)));
}

// A topic browser's panes, Memo1 onwards.
inline std::vector<TMemo*> Panes(TForm* browser)
{
    std::vector<TMemo*> panes;
    for (int k = 1; auto* pane = dynamic_cast<TMemo*>(browser->FindComponent("Memo" + std::to_string(k))); ++k)
        panes.push_back(pane);
    return panes;
}

// Every pane of the lesson windows and the reference pages.
inline std::vector<TMemo*> EveryPane()
{
    std::vector<TMemo*> panes;
    for (TForm* form : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3), static_cast<TForm*>(Form4),
                        static_cast<TForm*>(Form5), static_cast<TForm*>(Form6)})
        for (TMemo* pane : Panes(form))
            panes.push_back(pane);
    return panes;
}

// The 1-based number of the one visible pane, 0 for none, -1 for several.
inline int VisiblePane(const std::vector<TMemo*>& panes)
{
    int visible = 0;
    for (size_t i = 0; i < panes.size(); ++i)
        if (panes[i]->Visible())
            visible = visible ? -1 : int(i) + 1;
    return visible;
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
        /* The test's own arguments are Qt Test's, not the program's. */                                               \
        int programArguments = 1;                                                                                      \
        TApplication application(programArguments, argv);                                                              \
        CreateProgramWindows();                                                                                        \
        if (Application->FormCount() != 9)                                                                             \
            return 1;                                                                                                  \
        Form1->Show();                                                                                                 \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
