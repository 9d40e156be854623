#pragma once

#include "platform/forms/Forms.h"

// The Trigonometry page: a title, the lesson and the unit circle.
class TForm4 : public TForm {
  public:
    TForm4();

    Bound<TLabel> Label1;
    Bound<TMemo> Memo1;
    Bound<TImage> Image1;
};

extern TForm4* Form4;
