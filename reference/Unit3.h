#pragma once

#include "platform/forms/Forms.h"

// The Geometry topic browser: nine topics, their lesson panes, and six
// pictures of angles.
class TForm3 : public TForm {
  public:
    TForm3();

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
    Bound<TImage> Image1;
    Bound<TImage> Image2;
    Bound<TImage> Image3;
    Bound<TImage> Image4;
    Bound<TImage> Image5;
    Bound<TImage> Image6;

    void RadioGroup1Click(TObject* Sender);
};

extern TForm3* Form3;
