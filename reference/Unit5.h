#pragma once

#include "platform/forms/Forms.h"

// The Stereometry page: a title, the lesson and ten drawings of solids.
class TForm5 : public TForm {
  public:
    TForm5();

    TLabel* Label1;
    TMemo* Memo1;
    TImage* Image1;
    TImage* Image2;
    TImage* Image3;
    TImage* Image4;
    TImage* Image5;
    TImage* Image6;
    TImage* Image7;
    TImage* Image8;
    TImage* Image9;
    TImage* Image10;
};

extern TForm5* Form5;
