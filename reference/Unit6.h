#pragma once

#include "platform/forms/Forms.h"

// The Binomials page: the lesson and five typeset formulas.
class TForm6 : public TForm {
  public:
    TForm6();

    TMemo* Memo1;
    TImage* Image1;
    TImage* Image2;
    TImage* Image3;
    TImage* Image4;
    TImage* Image5;
};

extern TForm6* Form6;
