/*
 * Declares the window that pairs a topic list with its lesson panes, matched by position.
 * RadioGroup1 and RadioGroup1Click are also used from outside, by Form7's lesson links.
 */
#pragma once

#include "platform/forms/Forms.h"

// The Algebra topic browser: a list of ten topics and a lesson pane for each.
class TForm2 : public TForm {
  public:
    TForm2();

    Bound<TRadioGroup> RadioGroup1;
    Bound<TMemo> Memo1;
    Bound<TMemo> Memo2;
    Bound<TMemo> Memo3;
    Bound<TMemo> Memo4;
    Bound<TMemo> Memo5;
    Bound<TMemo> Memo6;
    Bound<TMemo> Memo7;
    Bound<TMemo> Memo8;
    Bound<TMemo> Memo9;
    Bound<TMemo> Memo10;
    Bound<TMainMenu> MainMenu1;
    Bound<TMenuItem> Iz4isti1;
    Bound<TMenuItem> izhod1;
    Bound<TMenuItem> testalgebra1;
    Bound<TPopupMenu> PopupMenu1;
    Bound<TMenuItem> N1;
    Bound<TMenuItem> close1;

    void RadioGroup1Click(TObject* Sender);
    void Iz4isti1Click(TObject* Sender);
    void izhod1Click(TObject* Sender);
    void testalgebra1Click(TObject* Sender);
    void N1Click(TObject* Sender);
    void close1Click(TObject* Sender);
};

// Must point to a constructed window before a lesson link in Form7 is clicked.
extern TForm2* Form2;
