#pragma once

#include "platform/forms/Forms.h"

// The Trigonometry page: a title, the lesson and the unit circle.
class TForm4 : public TForm {
  public:
    TForm4();

    TLabel* Label1;
    TMemo* Memo1;
    TImage* Image1;
};

extern TForm4* Form4;
