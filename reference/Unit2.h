#pragma once

#include "platform/forms/Forms.h"

// The Algebra topic browser: a list of ten topics and a lesson pane for each.
class TForm2 : public TForm {
  public:
    TForm2();

    TRadioGroup* RadioGroup1;
    TMemo* Memo1;
    TMemo* Memo2;
    TMemo* Memo3;
    TMemo* Memo4;
    TMemo* Memo5;
    TMemo* Memo6;
    TMemo* Memo7;
    TMemo* Memo8;
    TMemo* Memo9;
    TMemo* Memo10;
    TMainMenu* MainMenu1;
    TMenuItem* Iz4isti1;
    TMenuItem* izhod1;
    TMenuItem* testalgebra1;
    TPopupMenu* PopupMenu1;
    TMenuItem* N1;
    TMenuItem* close1;

    void RadioGroup1Click(TObject* Sender);
    void Iz4isti1Click(TObject* Sender);
    void izhod1Click(TObject* Sender);
    void testalgebra1Click(TObject* Sender);
    void N1Click(TObject* Sender);
    void close1Click(TObject* Sender);
};

extern TForm2* Form2;
