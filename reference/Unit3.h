#pragma once

#include "platform/forms/Forms.h"

// The Geometry topic browser: nine topics, their lesson panes, and six
// pictures of angles.
class TForm3 : public TForm {
  public:
    TForm3();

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
    TImage* Image1;
    TImage* Image2;
    TImage* Image3;
    TImage* Image4;
    TImage* Image5;
    TImage* Image6;

    void RadioGroup1Click(TObject* Sender);
};

extern TForm3* Form3;
