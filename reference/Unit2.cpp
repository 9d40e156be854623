/*
 * Runs the algebra lesson window: a click in the topic list hands the ten panes to ShowTopicPane,
 * and menu items hide the panes, close the window or switch to Form7. Form7's lesson links also
 * call RadioGroup1Click directly, after choosing a topic here.
 */
#include "reference/Unit2.h"

#include "app/ShowOnly.h"
#include "reference/TopicChoice.h"
#include "tests/Unit7.h"

#include <initializer_list>

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm("Form2")
{
    BIND(RadioGroup1);
    BIND(Memo1);
    BIND(Memo2);
    BIND(Memo3);
    BIND(Memo4);
    BIND(Memo5);
    BIND(Memo6);
    BIND(Memo7);
    BIND(Memo8);
    BIND(Memo9);
    BIND(Memo10);
    BIND(MainMenu1);
    BIND(Iz4isti1);
    BIND(izhod1);
    BIND(testalgebra1);
    BIND(PopupMenu1);
    BIND(N1);
    BIND(close1);
    HANDLER(TForm2, RadioGroup1Click);
    HANDLER(TForm2, Iz4isti1Click);
    HANDLER(TForm2, izhod1Click);
    HANDLER(TForm2, testalgebra1Click);
    HANDLER(TForm2, N1Click);
    HANDLER(TForm2, close1Click);
}

void TForm2::RadioGroup1Click(TObject*)
{
    // Position in this list is the topic's index: item 0 shows Memo1 and item 9 shows Memo10.
    ShowTopicPane(RadioGroup1, {Memo1, Memo2, Memo3, Memo4, Memo5, Memo6, Memo7, Memo8, Memo9, Memo10});
}

void TForm2::Iz4isti1Click(TObject*)
{
    // The chosen topic stays chosen in the list, so another RadioGroup1Click brings its pane back.
    for (TMemo* pane :
         std::initializer_list<TMemo*>{Memo1, Memo2, Memo3, Memo4, Memo5, Memo6, Memo7, Memo8, Memo9, Memo10})
        pane->SetVisible(false);
}

void TForm2::izhod1Click(TObject*) { Close(); }

void TForm2::testalgebra1Click(TObject*) { ShowOnly(Form7); }

// The pop-up menu on the window's background does what its captions say.
void TForm2::N1Click(TObject*) { ShowOnly(Form7); }

void TForm2::close1Click(TObject*) { Close(); }
